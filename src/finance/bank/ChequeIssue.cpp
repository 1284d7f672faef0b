/*
 * Prepares a cheque over payable titles and records it once printed. Titles are read from the
 * database into lines whose fixed-column text carries the value and can be parsed back, and the
 * account lookup proposes the next number and the bank's layout. The lookups only read, while
 * registrar does the writing inside one unit of work: it takes the number, writes the copy,
 * settles the chosen titles and marks the open ones, in that order. Number taking and copy writing
 * accept the caller's unit, so they commit or vanish with the rest of that unit's work.
 */
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/TitleCompanyAccess.h"
#include "db/Statement.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/ServerFailureError.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

// One mask serves the list line and the back line, so a value reads the same in both.
const QString kMascaraLinha = QStringLiteral("###,###,##0.00");

}  // namespace

QString ChequeIssue::textoDaLinha(int titulo, const Decimal& valor, const QString& observacao,
                                  const QString& fornecedor)
{
    // The widths are a contract with valorDoTexto, which cuts the value out by position: 10 for
    // the key, then 18 for the value. Changing either width here means changing the offsets there.
    return PadR(QString::number(titulo), 10) + PadL(ui::formatNumber(valor, kMascaraLinha), 18) + Space(5) +
           PadR(observacao, 40) + QLatin1Char(' ') + PadR(fornecedor, 40);
}

// Undoes the value part of textoDaLinha. Blank or unparsable text gives a default Decimal instead
// of an exception.
Decimal ChequeIssue::valorDoTexto(const QString& texto)
{
    // Offset 10 is zero-based, so this takes columns 11 to 28; the trim drops the left padding.
    QString v = texto.mid(10, 18).trimmed();
    // Thousands dots must go before the comma becomes a dot, or the decimal point would be removed
    // too: "1.234,50" becomes "1234,50" and then "1234.50".
    v.remove(QLatin1Char('.'));
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return v.isEmpty() ? Decimal() : Decimal::fromString(v);
    } catch (const std::exception&) {
        return Decimal();
    }
}

QString ChequeIssue::linhaDoVerso(const Linha& l)
{
    return PadR(l.observacao, 40) + QLatin1Char(' ') + PadR(l.fornecedor, 40) + Space(2) +
           PadL(ui::formatNumber(l.valor, kMascaraLinha), 9);
}

// Two titles give two filled lines and four empty ones; with eight titles the last two do not
// appear on the back.
QStringList ChequeIssue::verso(const QList<Linha>& linhas)
{
    QStringList v;
    for (int i = 0; i < 6; ++i)
        v << (i < linhas.size() ? linhaDoVerso(linhas.at(i)) : QString());
    return v;
}

// The inner join needs the key in both the view and FORTITULOS, since the observation is read from
// the table and the other fields from the view.
std::optional<ChequeIssue::Titulo> ChequeIssue::titulo(int registro)
{
    QSqlQuery q = consultar(
        QStringLiteral("select V.TI_VLRTITULO, V.FO_RAZAO, V.TI_PORTADOR, V.TI_BAIXADO, V.TP_REGISTRO, "
                       "T.TI_OBSERVACAO1 from VW_TITULOSFORNECEDORES V "
                       "join FORTITULOS T on T.TI_REGISTRO = V.TI_REGISTRO where V.TI_REGISTRO = :TITULO"),
        {{QStringLiteral("TITULO"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    Titulo t;
    t.linha.titulo = registro;
    t.linha.valor = valorDeTitulo(q.value(0));
    t.linha.fornecedor = q.value(1).toString().trimmed();
    t.portador = q.value(2).toString().trimmed();
    // Only "S" counts as settled; a null or any other flag leaves the title open.
    t.baixado = q.value(3).toString().trimmed() == QLatin1String("S");
    t.tipo = q.value(4).toInt();
    t.linha.observacao = q.value(5).toString().trimmed();
    // Built last, from the trimmed fields already in the line, so the text and the fields agree.
    t.linha.texto = textoDaLinha(registro, t.linha.valor, t.linha.observacao, t.linha.fornecedor);
    return t;
}

// "000123" gives "000124". Blank, non-numeric or negative text starts the sequence at "000001".
QString ChequeIssue::proximoNumero(const QString& ultimo)
{
    bool numero = false;
    const qint64 n = ultimo.trimmed().toLongLong(&numero);
    return numero && n >= 0 ? StrZero(n + 1, 6) : QStringLiteral("000001");
}

QString ChequeIssue::numeroNormalizado(const QString& digitado)
{
    const QString t = digitado.trimmed();
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    // toLongLong accepts a leading plus sign, so it is refused separately. "123" becomes "000123",
    // while "1000000" and "+12" give an empty string.
    if (!numero || n < 0 || n > 999999 || t.contains(QLatin1Char('+')))
        return {};
    return StrZero(n, 6);
}

// Text that is not an integer returns none before any query is made.
std::optional<ChequeIssue::Conta> ChequeIssue::conta(const QString& codigo)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    QSqlQuery q =
        consultar(QStringLiteral("select CT_REGISTRO, CECODEMP, BC_CODIGO, CT_NUMCHEQUE from CONTAS "
                                 "where CT_CODIGO = :CODIGO"),
                  {{QStringLiteral("CODIGO"), c}});
    if (!db::nextRow(q))
        return std::nullopt;
    Conta conta;
    conta.registro = q.value(0).toInt();
    conta.empresa = q.value(1).toString().trimmed();
    conta.banco = q.value(2).toInt();
    conta.numeroProposto = proximoNumero(q.value(3).toString());
    q.finish();
    // When a bank has several layouts the lowest C_REGISTRO is taken. Without one the account is
    // still returned, with its layout left at -1.
    QSqlQuery l = consultar(QStringLiteral("select first 1 C_REGISTRO, C_DESCRICAO from AACHEQUE "
                                           "where C_CODIGO = :BANCO order by C_REGISTRO"),
                            {{QStringLiteral("BANCO"), conta.banco}});
    if (db::nextRow(l)) {
        conta.layout = l.value(0).toInt();
        conta.descricaoLayout = l.value(1).toString().trimmed();
    }
    return conta;
}

// The company is compared as passed, without trimming; a code that is not an integer belongs to no
// company.
bool ChequeIssue::contaDaEmpresa(const QString& codigo, const QString& empresa)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero)
        return false;
    QSqlQuery q =
        consultar(QStringLiteral("select 1 from CONTAS where CT_CODIGO = :CODIGO and CECODEMP = :EMPRESA"),
                  {{QStringLiteral("CODIGO"), c}, {QStringLiteral("EMPRESA"), empresa}});
    return db::nextRow(q);
}

bool ChequeIssue::chequeEmitido(int conta, const QString& numero)
{
    // RDB$DATABASE holds a single row, so the query yields one row when either exists test
    // succeeds and none otherwise, however many movements or copies match.
    QSqlQuery q = consultar(
        QStringLiteral(
            "select 1 from RDB$DATABASE where exists (select 1 from BANCOMOV where CT_REGISTRO = :CONTA "
            "and MB_TIPO = 'C' and MB_DOCUMENTO = :NUMERO) or exists (select 1 from COPIACHEQUE "
            "where CT_REGISTRO = :CONTA and CC_NUMCHEQUE = :NUMERO)"),
        {{QStringLiteral("CONTA"), conta}, {QStringLiteral("NUMERO"), numero.trimmed()}});
    return db::nextRow(q);
}

// If a code is repeated, the lowest TP_REGISTRO wins, so repeated calls agree on the key.
std::optional<int> ChequeIssue::tipo(const QString& codigo, const QString& empresa)
{
    QVariantMap v{{QStringLiteral("CODIGO"), codigo.trimmed()}, {QStringLiteral("EMPRESA"), empresa}};
    QSqlQuery q = consultar(
        empresa.isEmpty() ? QStringLiteral("select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = :CODIGO "
                                           "order by TP_REGISTRO")
                          : QStringLiteral("select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = :CODIGO "
                                           "and CECODEMP = :EMPRESA order by TP_REGISTRO"),
        v);
    if (codigo.trimmed().isEmpty() || !db::nextRow(q))
        return std::nullopt;
    return q.value(0).toInt();
}

QString ChequeIssue::codigoDoTipo(int registro)
{
    QSqlQuery q = consultar(QStringLiteral("select TP_CODIGO from TIPOS where TP_REGISTRO = :CHAVE"),
                            {{QStringLiteral("CHAVE"), registro}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// The inner join yields no row when the setting is null or points to no type, which gives the same
// empty result as a company without settings.
QString ChequeIssue::tipoDoCheque(const QString& empresa)
{
    QSqlQuery q =
        consultar(QStringLiteral("select first 1 T.TP_CODIGO from CODIGOS C join TIPOS T on "
                                 "T.TP_REGISTRO = C.TP_REGISTRO_EMISSAO_CHEQUE where C.CECODEMP = :EMPRESA"),
                  {{QStringLiteral("EMPRESA"), empresa}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

void ChequeIssue::reservarNumeros(db::UnitOfWork& work, int conta, const QString& primeiro,
                                  const QString& ultimo, const QString& gravado)
{
    try {
        // Check and update are one statement, so no gap lies between finding the range free and
        // taking the account's row. The bounds are six digits with leading zeros, which keeps text
        // order equal to numeric order: "000009" sorts before "000010".
        QSqlQuery numero = executarNaUnidade(
            work,
            QStringLiteral(
                "update CONTAS set CT_NUMCHEQUE = :GRAVADO where CT_REGISTRO = :CONTA and not exists "
                "(select 1 from COPIACHEQUE where CT_REGISTRO = :CONTA and CC_NUMCHEQUE >= :PRIMEIRO "
                "and CC_NUMCHEQUE <= :ULTIMO) returning CT_REGISTRO"),
            {{QStringLiteral("CONTA"), conta},
             {QStringLiteral("PRIMEIRO"), primeiro},
             {QStringLiteral("ULTIMO"), ultimo},
             {QStringLiteral("GRAVADO"), gravado}});
        // A searched update that changes no row still returns one, empty.
        if (!db::nextRow(numero) || numero.value(0).isNull())
            throw ChequeJaEmitido();
        numero.finish();
    } catch (const db::ServerFailureError& e) {
        // A conflict over the account's row reaches the caller as a number already issued; other
        // server failures pass through unchanged.
        if (e.failure() == db::ServerFailure::Conflict)
            throw ChequeJaEmitido();
        throw;
    }
}

int ChequeIssue::gravarCopia(db::UnitOfWork& work, const QString& conexao, int conta, const QString& numero,
                             const QString& portador, const QDate& data, const QString& localidade,
                             const QList<int>& titulos)
{
    // The copy's key is drawn first because each item inserted below refers to it.
    const int copia = proximaChave(QStringLiteral("SP_GENERATOR_COPIACHEQUE"), conexao);
    executarNaUnidade(
        work,
        QStringLiteral("insert into COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, "
                       "CC_DATA, CC_LOCALIDADE, CC_VISADO, CC_CRUZADO, CC_ASSINATURA1, "
                       "CC_ASSINATURA2, CC_ASSINATURA3) values (:COPIA, :CONTA, :NUMERO, :PORTADOR, "
                       ":DATA, :LOCALIDADE, 'N', 'N', '', '', '')"),
        {{QStringLiteral("COPIA"), copia},
         {QStringLiteral("CONTA"), conta},
         {QStringLiteral("NUMERO"), numero},
         {QStringLiteral("PORTADOR"), portador.trimmed()},
         {QStringLiteral("DATA"), data},
         {QStringLiteral("LOCALIDADE"), localidade.trimmed()}});
    for (int titulo : titulos)
        executarNaUnidade(
            work,
            QStringLiteral("insert into COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) "
                           "values (:ITEM, :COPIA, :TITULO)"),
            {{QStringLiteral("ITEM"), proximaChave(QStringLiteral("SP_GENERATOR_COPIACHEQUEITENS"), conexao)},
             {QStringLiteral("COPIA"), copia},
             {QStringLiteral("TITULO"), titulo}});
    return copia;
}

// Refused settlements are returned in the result and do not stop the recording. An exception that
// leaves this method does so before the commit.
ChequeIssue::Resultado ChequeIssue::registrar(const Registro& r, const QString& conexao)
{
    // The number must arrive already normalized: "123" is refused because its stored form is
    // "000123".
    if (numeroNormalizado(r.numero) != r.numero)
        throw db::DatabaseError(QStringLiteral("Nº do Cheque inválido."));
    Resultado resultado;
    db::UnitOfWork work(conexao);
    // Comes before the copy is written: the range check looks for copies with this number and
    // would otherwise find the one being recorded.
    reservarNumeros(work, r.conta, r.numero, r.numero, r.numero);

    QList<int> titulos;
    for (const Linha& l : r.linhas)
        titulos << l.titulo;
    resultado.copia =
        gravarCopia(work, conexao, r.conta, r.numero, r.portador, r.dataBaixa, r.localidade, titulos);

    for (const Linha& l : r.linhas) {
        if (!r.baixar.contains(l.titulo))
            continue;
        // The state is read again inside the unit because the title may have been settled since
        // the list was filled. Such a title is skipped and appears neither among the settled nor
        // among the failures.
        QSqlQuery aberto = executarNaUnidade(
            work,
            QStringLiteral("select TP_REGISTRO, CECODEMP from FORTITULOS where TI_REGISTRO = :TITULO and "
                           "coalesce(TI_BAIXADO, 'N') <> 'S'"),
            {{QStringLiteral("TITULO"), l.titulo}});
        if (!db::nextRow(aberto))
            continue;
        const int tipoDoTitulo = aberto.value(0).toInt();
        // Each title is settled in its own company, which the user must be allowed to work in.
        const QString empresaDoTitulo = aberto.value(1).toString().trimmed();
        aberto.finish();
        if (!podeBaixarNaEmpresa(empresaDoTitulo)) {
            resultado.falhas.append({l.titulo, textoSemDireitoNaEmpresa()});
            continue;
        }
        // Each settlement can fail alone: its savepoint undoes it and the
        // others go on.
        executarNaUnidade(work, QStringLiteral("savepoint BAIXA_TITULO"));
        try {
            db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"), conexao);
            sp.setParam(QStringLiteral("EMPRESA"), empresaDoTitulo);
            sp.setParam(QStringLiteral("TITULO"), l.titulo);
            sp.setParam(QStringLiteral("DATAPAGAMENTO"), QDateTime(r.dataBaixa, QTime(0, 0)));
            // The same amount goes in as paid and as title value, with interest, fine, correction
            // and discount at zero: the title is settled in full.
            sp.setParam(QStringLiteral("VALORBAIXADO"), l.valor);
            sp.setParam(QStringLiteral("VALORTITULO"), l.valor);
            sp.setParam(QStringLiteral("VALORJUROS"), Decimal());
            sp.setParam(QStringLiteral("VALORMULTA"), Decimal());
            sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
            sp.setParam(QStringLiteral("VALORDESCONTO"), Decimal());
            sp.setParam(QStringLiteral("CONTA"), r.conta);
            sp.setParam(QStringLiteral("CHEQUE"), r.numero);
            // The type chosen for the cheque wins over the title's own. With r.tipo 0 and a title
            // of type 7, 7 is sent; when both are 0 the parameter is null.
            const int tipoBaixa = r.tipo > 0 ? r.tipo : tipoDoTitulo;
            sp.setParam(QStringLiteral("TP_REGISTRO"), tipoBaixa > 0 ? QVariant(tipoBaixa) : QVariant());
            sp.setParam(QStringLiteral("US_REGISTRO"), r.usuario);
            sp.setParam(QStringLiteral("HISTORICO"), r.historico);
            sp.setParam(QStringLiteral("DT_APURACAO_REC"), QVariant());
            sp.execute();
            executarNaUnidade(work, QStringLiteral("release savepoint BAIXA_TITULO only"));
            resultado.baixados << l.titulo;
        } catch (const db::DatabaseError& e) {
            // Rolling back to a savepoint keeps the savepoint itself, so it is released as well
            // before the next title sets one of the same name.
            executarNaUnidade(work, QStringLiteral("rollback to savepoint BAIXA_TITULO"));
            executarNaUnidade(work, QStringLiteral("release savepoint BAIXA_TITULO only"));
            resultado.falhas.append({l.titulo, e.message()});
        }
    }

    // The set list is built once, as it is the same for every title. Account and type are included
    // only when above zero, so a missing one leaves the title's current value alone.
    QStringList marcas;
    QVariantMap valores{{QStringLiteral("CONTA"), r.conta}, {QStringLiteral("NUMERO"), r.numero}};
    if (r.conta > 0)
        marcas << QStringLiteral("CT_REGISTRO = :CONTA");
    marcas << QStringLiteral("TI_CHEQUE = :NUMERO");
    if (r.tipoMarca > 0) {
        marcas << QStringLiteral("TP_REGISTRO = :TIPO");
        valores.insert(QStringLiteral("TIPO"), r.tipoMarca);
    }
    // Runs after the settlements so that the condition sees their outcome: settled titles are left
    // untouched, while one whose settlement was refused is still open and gets the cheque number.
    for (const Linha& l : r.linhas) {
        valores.insert(QStringLiteral("TITULO"), l.titulo);
        executarNaUnidade(work,
                          QStringLiteral("update FORTITULOS set %1 where TI_REGISTRO = :TITULO and "
                                         "coalesce(TI_BAIXADO, 'N') <> 'S'")
                              .arg(marcas.join(QStringLiteral(", "))),
                          valores);
    }
    work.commit();
    return resultado;
}

}  // namespace kv::finance::bank
