/*
 * Issues cheques for open payable titles and, in separate steps, settles those titles and prints
 * the cheques. emitir selects the titles, groups them into numbered cheques and writes everything
 * in one transaction. The cheques it returns can be handed to baixar, which settles their titles
 * in a transaction of its own. imprimir works from the copies stored in the database, so the
 * emission must be committed before it runs.
 */
#include "finance/bank/ChequeEmission.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "reportgen/TfrmGeradorRelatorios.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

// The largest number that fits the six digits of a cheque number.
constexpr qint64 kMaiorNumero = 999999;

}  // namespace

// The case with both flags is tested first; after the single tests it would never be reached.
ChequeEmission::Agrupamento ChequeEmission::agrupamento(bool porDia, bool porFornecedor)
{
    if (porDia && porFornecedor)
        return Agrupamento::PorDiaFornecedor;
    if (porDia)
        return Agrupamento::PorDia;
    if (porFornecedor)
        return Agrupamento::PorFornecedor;
    return Agrupamento::PorTitulo;
}

// Picks titles that are open, without a cheque, due within the period with both ends included, and
// assigned either to this account or to none. The cheque column may be null or blank, and both
// count as having no cheque.
QList<ChequeEmission::Titulo> ChequeEmission::SelecionarTitulos(const Filtro& f, const QString& conexao)
{
    QString sql = QStringLiteral(
        "select V.TI_REGISTRO, V.TI_DTAVENCIMENTO, V.CFCODIGO, V.TI_PORTADOR, V.FO_RAZAO, V.TI_VLRTITULO "
        "from VW_TITULOSFORNECEDORES V where V.TI_BAIXADO = 'N' and V.TI_DTAVENCIMENTO >= :INICIO and "
        "V.TI_DTAVENCIMENTO <= :FIM and V.CECODEMP = :EMPRESA and (V.CT_REGISTRO = :CONTA or "
        "V.CT_REGISTRO is null) and (V.TI_CHEQUE is null or trim(V.TI_CHEQUE) = '')");
    QVariantMap valores{{QStringLiteral("INICIO"), f.inicio},
                        {QStringLiteral("FIM"), f.fim},
                        {QStringLiteral("EMPRESA"), f.empresa},
                        {QStringLiteral("CONTA"), f.conta}};
    if (!f.fornecedor.trimmed().isEmpty()) {
        sql += QStringLiteral(" and V.FO_REDUZIDO = :FORNECEDOR");
        valores.insert(QStringLiteral("FORNECEDOR"), f.fornecedor.trimmed());
    }
    // The title's key last keeps the numbering the same from run to run.
    switch (f.agrupamento) {
    case Agrupamento::PorDia:
        sql += QStringLiteral(" order by V.TI_DTAVENCIMENTO, V.TI_REGISTRO");
        break;
    case Agrupamento::PorFornecedor:
        sql += QStringLiteral(" order by V.CFCODIGO, V.TI_REGISTRO");
        break;
    case Agrupamento::PorDiaFornecedor:
        sql += QStringLiteral(" order by V.TI_DTAVENCIMENTO, V.CFCODIGO, V.TI_REGISTRO");
        break;
    case Agrupamento::PorTitulo:
        sql += QStringLiteral(" order by V.TI_REGISTRO");
        break;
    }
    QSqlQuery q = consultarEm(conexao, sql, valores);
    QList<Titulo> titulos;
    while (db::nextRow(q)) {
        Titulo t;
        t.registro = q.value(0).toInt();
        t.vencimento = q.value(1).toDate();
        t.fornecedor = q.value(2).toInt();
        t.portador = q.value(3).toString().trimmed();
        t.razao = q.value(4).toString().trimmed();
        t.valor = valorDeTitulo(q.value(5));
        titulos << t;
    }
    return titulos;
}

// Starts a new cheque whenever a title does not match its predecessor, and otherwise adds it to
// the last one. With first number 120, grouping by day and due dates on the 5th, 5th and 6th, it
// gives 000120 with two titles and 000121 with one. The numbers are not checked against the
// six-digit limit here; emitir does that with the result.
QList<ChequeEmission::Cheque> ChequeEmission::agrupar(const QList<Titulo>& titulos, Agrupamento a,
                                                      qint64 primeiro, const QString& favorecido)
{
    const auto mesmoCheque = [a](const Titulo& anterior, const Titulo& t) {
        switch (a) {
        case Agrupamento::PorDia:
            return anterior.vencimento == t.vencimento;
        case Agrupamento::PorFornecedor:
            return anterior.fornecedor == t.fornecedor;
        case Agrupamento::PorDiaFornecedor:
            return anterior.vencimento == t.vencimento && anterior.fornecedor == t.fornecedor;
        // Without grouping no two titles match, so each gets its own cheque.
        case Agrupamento::PorTitulo:
            break;
        }
        return false;
    };
    QList<Cheque> cheques;
    qint64 numero = primeiro;
    for (int i = 0; i < titulos.size(); ++i) {
        const Titulo& t = titulos.at(i);
        // The test for the first title comes first, as there is no predecessor to compare with and
        // no cheque yet to add to.
        if (i == 0 || !mesmoCheque(titulos.at(i - 1), t)) {
            Cheque c;
            c.numero = StrZero(numero++, 6);
            // The cheque takes the due date of its first title. Grouped by supplier that is the
            // title with the lowest key, which need not be the earliest due.
            c.data = t.vencimento;
            // A payee given for the whole emission wins over the titles. Otherwise the first
            // title's payee is used; if that is empty, the supplier's name replaces it when
            // grouping by supplier, and in the other groupings the payee stays empty.
            if (!favorecido.trimmed().isEmpty())
                c.portador = favorecido.trimmed();
            else if (t.portador.isEmpty() && a == Agrupamento::PorFornecedor)
                c.portador = t.razao;
            else
                c.portador = t.portador;
            cheques << c;
        }
        cheques.last().titulos << t.registro;
        cheques.last().valor += t.valor;
    }
    return cheques;
}

// Several suppliers may share the short name; the one with the lowest code is taken. A blank or
// unknown name gives an empty text.
QString ChequeEmission::fornecedor(const QString& reduzido)
{
    if (reduzido.trimmed().isEmpty())
        return {};
    QSqlQuery q = consultar(QStringLiteral("select first 1 FO_RAZAO from FORNECEDORES where FO_REDUZIDO = "
                                           ":REDUZIDO order by CFCODIGO"),
                            {{QStringLiteral("REDUZIDO"), reduzido.trimmed()}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// The layout belongs to the account's bank, not to the account itself. With several for one bank
// the lowest key is taken, and -1 stands for none, which emitir tests for.
int ChequeEmission::layoutDaConta(int conta, const QString& conexao)
{
    QSqlQuery q = consultarEm(conexao,
                              QStringLiteral("select first 1 L.C_REGISTRO from CONTAS C join AACHEQUE L on "
                                             "L.C_CODIGO = C.BC_CODIGO where C.CT_REGISTRO = :CONTA "
                                             "order by L.C_REGISTRO"),
                              {{QStringLiteral("CONTA"), conta}});
    return db::nextRow(q) ? q.value(0).toInt() : -1;
}

// Checks the input first, before a transaction is opened. From then on a refusal or a failure
// leaves by exception ahead of the commit, so numbers, copies and titles are written together or
// not at all.
QList<ChequeEmission::Cheque>
ChequeEmission::emitir(const Emissao& e, const std::function<void(int)>& progresso, const QString& conexao)
{
    using Campo = ChequeRefusal::Campo;
    if (e.conta <= 0)
        throw ChequeRefusal(Campo::Conta, QStringLiteral("Favor informar uma conta."));
    const QString primeiroTexto = ChequeIssue::numeroNormalizado(e.numeroInicial);
    if (primeiroTexto.isEmpty())
        throw ChequeRefusal(Campo::Numero, QStringLiteral("Número do Cheque inválido."));
    if (e.dataFixa && !e.dataFixa->isValid())
        throw ChequeRefusal(Campo::Nenhum, QStringLiteral("Data de Emissao inválida."));
    if (layoutDaConta(e.conta, conexao) < 0)
        throw ChequeRefusal(Campo::Conta,
                            QStringLiteral("Não existe Lay-Out cadastrado para esta conta, verifique!!!"));

    // The titles are selected inside the transaction that will mark them.
    db::UnitOfWork work(conexao);
    const QList<Titulo> titulos =
        SelecionarTitulos({e.empresa, e.conta, e.inicio, e.fim, e.fornecedor, e.agrupamento}, conexao);
    if (titulos.isEmpty())
        throw ChequeRefusal(Campo::Nenhum, QStringLiteral("Não há titulos neste período."));
    const qint64 primeiro = primeiroTexto.toLongLong();
    const QList<Cheque> cheques = agrupar(titulos, e.agrupamento, primeiro, e.favorecido);
    // How many numbers are needed is known only after the grouping. Starting at 999998, three
    // cheques would end at 1000000 and are refused before anything is written.
    const qint64 ultimo = primeiro + cheques.size() - 1;
    if (ultimo > kMaiorNumero)
        throw ChequeRefusal(Campo::Numero, QStringLiteral("Número do Cheque inválido."));
    // The whole range is the account's before anything is written.
    ChequeIssue::reservarNumeros(work, e.conta, primeiroTexto, StrZero(ultimo, 6), QString::number(ultimo));

    int feitos = 0;
    for (const Cheque& c : cheques) {
        // A fixed date applies to all the cheques; without one, each copy takes the date of its
        // cheque's first title.
        ChequeIssue::gravarCopia(work, conexao, e.conta, c.numero, c.portador,
                                 e.dataFixa ? *e.dataFixa : c.data, e.localidade, c.titulos);
        for (int titulo : c.titulos) {
            // Only a title still open and without a cheque takes the number:
            // one another workstation took meanwhile stops the emission.
            QVariantMap marca{{QStringLiteral("TITULO"), titulo}, {QStringLiteral("NUMERO"), c.numero}};
            QString tipo;
            // A type above zero is also stored on the title. The SQL fragment and its value are
            // added together, since a placeholder without a value, or the reverse, would not fit
            // the statement.
            if (e.tipo > 0) {
                tipo = QStringLiteral(", TP_REGISTRO = :TIPO");
                marca.insert(QStringLiteral("TIPO"), e.tipo);
            }
            QSqlQuery marcado = executarNaUnidade(
                work,
                QStringLiteral("update FORTITULOS set TI_CHEQUE = :NUMERO%1 where TI_REGISTRO = :TITULO and "
                               "TI_BAIXADO = 'N' and (TI_CHEQUE is null or trim(TI_CHEQUE) = '') "
                               "returning TI_REGISTRO")
                    .arg(tipo),
                marca);
            // The update returns the key of the row it changed. No row and a null key both mean
            // that nothing matched, and the exception then undoes the cheques already written in
            // this run.
            if (!db::nextRow(marcado) || marcado.value(0).isNull())
                throw db::DatabaseError(
                    QStringLiteral("O título %1 já tem cheque ou foi baixado.").arg(titulo));
            marcado.finish();
            ++feitos;
            // The percentage counts titles, not cheques, and is rounded down: three titles report
            // 33, 66 and 100. The product is made in 64 bits so that it cannot overflow. The 100
            // is reported before the commit.
            if (progresso)
                progresso(int(qint64(feitos) * 100 / titulos.size()));
        }
    }
    work.commit();
    return cheques;
}

// Settles the titles of all the cheques in one transaction: when one fails, none stays settled.
// The keys are returned only after the commit.
QList<int> ChequeEmission::baixar(const QList<Cheque>& cheques, const Baixa& b, const QString& conexao)
{
    QList<int> baixados;
    db::UnitOfWork work(conexao);
    for (const Cheque& c : cheques)
        for (int titulo : c.titulos) {
            QSqlQuery t = executarNaUnidade(
                work,
                QStringLiteral(
                    "select TI_VLRTITULO, TI_DTAVENCIMENTO from FORTITULOS where TI_REGISTRO = :T"),
                {{QStringLiteral("T"), titulo}});
            if (!db::nextRow(t))
                throw db::DatabaseError(QStringLiteral("Não foi possível executar a baixa."));
            // The amount is read from the title itself, not from the cheque, whose value may cover
            // several titles.
            const Decimal valor = valorDeTitulo(t.value(0));
            // Without a valid payment date each title is settled on its own due date, so titles of
            // one cheque may get different dates.
            const QDate data = b.data.isValid() ? b.data : t.value(1).toDate();
            // The row is released before the procedure works on the same title.
            t.finish();
            db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"), conexao);
            sp.setParam(QStringLiteral("EMPRESA"), b.empresa);
            sp.setParam(QStringLiteral("TITULO"), titulo);
            sp.setParam(QStringLiteral("DATAPAGAMENTO"), QDateTime(data, QTime(0, 0)));
            // Paid value and title value are the same and the four adjustments below are zero, so
            // the title is settled in full.
            sp.setParam(QStringLiteral("VALORBAIXADO"), valor);
            sp.setParam(QStringLiteral("VALORTITULO"), valor);
            sp.setParam(QStringLiteral("VALORJUROS"), Decimal());
            sp.setParam(QStringLiteral("VALORMULTA"), Decimal());
            sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
            sp.setParam(QStringLiteral("VALORDESCONTO"), Decimal());
            sp.setParam(QStringLiteral("CONTA"), b.conta);
            sp.setParam(QStringLiteral("CHEQUE"), c.numero);
            sp.setParam(QStringLiteral("TP_REGISTRO"), 0);
            sp.setParam(QStringLiteral("US_REGISTRO"), b.usuario);
            sp.setParam(QStringLiteral("HISTORICO"), b.historico);
            sp.setParam(QStringLiteral("DT_APURACAO_REC"), QVariant());
            sp.execute();
            baixados << titulo;
        }
    work.commit();
    return baixados;
}

// The number must be given in its stored form, as it is compared exactly. If the account has more
// than one copy with it, the oldest key is taken. The value is the sum of the titles as they are
// now, since the copy itself stores none.
std::optional<ChequeEmission::Copia> ChequeEmission::copia(int conta, const QString& numero)
{
    QSqlQuery q = consultar(
        QStringLiteral("select C.CC_REGISTRO, C.CC_PORTADOR, C.CC_DATA, C.CC_LOCALIDADE, "
                       "(select sum(T.TI_VLRTITULO) from COPIACHEQUEITENS I join FORTITULOS T on "
                       "T.TI_REGISTRO = I.TI_REGISTRO where I.CC_REGISTRO = C.CC_REGISTRO) "
                       "from COPIACHEQUE C where C.CT_REGISTRO = :CONTA and C.CC_NUMCHEQUE = :NUMERO "
                       "order by C.CC_REGISTRO"),
        {{QStringLiteral("CONTA"), conta}, {QStringLiteral("NUMERO"), numero}});
    if (!db::nextRow(q))
        return std::nullopt;
    Copia c;
    c.registro = q.value(0).toInt();
    c.portador = q.value(1).toString().trimmed();
    c.data = q.value(2).toDate();
    c.localidade = q.value(3).toString().trimmed();
    c.valor = valorDeTitulo(q.value(4));
    return c;
}

// Prints the cheques in the order given and stops at the first failure. If the second of three
// fails, the first is in `impressos`, the second in `falhou` with its reason, and the third is not
// tried.
ChequeEmission::Impressao ChequeEmission::imprimir(int conta, int layout, const QStringList& numeros,
                                                   bool visualizar,
                                                   const std::function<void(const QString&)>& antes)
{
    Impressao r;
    for (const QString& numero : numeros) {
        const std::optional<Copia> c = copia(conta, numero);
        // A number without a copy is passed over: it appears neither among the printed ones nor as
        // a failure, and `antes` is not called for it.
        if (!c)
            continue;
        if (antes)
            antes(numero);
        // A new generator for each cheque keeps the settings and the outcome of one from reaching
        // the next.
        reportgen::TfrmGeradorRelatorios gerador;
        ui::TCheque& cheque = gerador.Imprime1.Cheque;
        cheque.Cheque = true;
        cheque.PegadoBanco = false;
        cheque.Valor = c->valor;
        cheque.Favorecido = c->portador;
        cheque.Data = QDateTime(c->data, QTime(0, 0));
        cheque.LayOut = layout;
        // A preview takes the same path as a print and differs only in where the output goes, so
        // previewed numbers are listed in `impressos` too.
        gerador.Imprime1.SaidaImpressao =
            visualizar ? ui::TSaidaImpressao::siTela : ui::TSaidaImpressao::siImpressora;
        if (!gerador.Executar(c->localidade, QStringLiteral("N"), QStringLiteral("N"))) {
            r.falhou = numero;
            r.motivo = gerador.motivoDaFalha();
            break;
        }
        r.impressos << numero;
    }
    return r;
}

}  // namespace kv::finance::bank
