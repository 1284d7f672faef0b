#include "finance/payables/PayablesReceipts.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/MonthClosingChecks.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "finance/bank/BankSql.h"
#include "finance/bank/TitleCompanyAccess.h"
#include "finance/receivables/FinancialRoutines.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <QLocale>
#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

QString placeholder(QString texto, const QString& marca, const QString& valor)
{
    const qsizetype i = texto.indexOf(marca);
    if (i >= 0)
        texto.replace(i, marca.size(), valor);
    return texto;
}

PayablesReceipts::Verificacao recusa(const QString& texto, const char* campo)
{
    return {PayablesReceipts::Verificacao::Passo::Recusa, texto, QString::fromLatin1(campo), {}};
}

}  // namespace

QString PayablesReceipts::textoEntrada(int registro, const Decimal& valor)
{
    return PadR(QString::number(registro), 10) + PadL(ui::formatNumber(valor, QStringLiteral("#,0.00")), 18);
}

QString PayablesReceipts::textoTotal(const Decimal& total)
{
    const QString base = QString::fromUtf8("Total dos Lançamentos ->");
    return total.sign() == 0 ? base
                             : base + QLatin1Char(' ') + ui::formatNumber(total, QStringLiteral("#,0.00"));
}

std::optional<PayablesReceipts::Titulo> PayablesReceipts::titulo(int registro)
{
    QSqlQuery q = bank::consultar(
        QStringLiteral(
            "select TI_REGISTRO, CECODEMP, TI_VLRTITULO, TI_BAIXADO from FORTITULOS where TI_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Titulo{q.value(0).toInt(), q.value(1).toString().trimmed(), bank::decimalLido(q.value(2)),
                  q.value(3).toString().trimmed() == QLatin1String("S")};
}

QString PayablesReceipts::textoContaDeOutraEmpresa()
{
    return QString::fromUtf8(
        "#          Atenção          #\n\nConta selecionada não pertence à empresa ATIVA!\n\n"
        "Deseja Continuar?");
}

PayablesReceipts::Verificacao PayablesReceipts::verificar(const Baixa& b, const QString& empresaAtual,
                                                          bool outraEmpresa)
{
    QString digitos = b.data;
    digitos.remove(QLatin1Char('/'));
    if (digitos.trimmed().isEmpty())
        return recusa(QStringLiteral("Necessário informar a data da baixa."), "MaEdDataBaixa");
    const QDate data = QDate::fromString(b.data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (data.isValid() && DataMuitoAntiga(10, data))
        return recusa(QString::fromUtf8("Data de Baixa inválida."), "MaEdDataBaixa");
    if (b.empresa.trimmed().isEmpty())
        return recusa(QString::fromUtf8("Favor selecionar a empresa para o cabeçalho."), "maEmpCab");
    if (!data.isValid())
        return recusa(QString::fromUtf8("Data inválida."), "MaEdDataBaixa");
    if (!b.tipo.trimmed().isEmpty()) {
        QSqlQuery t = bank::consultar(
            QStringLiteral(
                "select first 1 1 from TIPOS where CECODEMP = :E and TP_CODIGO = cast(:T as varchar(40))"),
            {{QStringLiteral("E"), empresaAtual}, {QStringLiteral("T"), b.tipo.trimmed()}});
        if (!db::nextRow(t))
            return recusa(QString::fromUtf8("Tipo inválido."), "EdTipo");
    }
    if (b.conta.trimmed().isEmpty())
        return recusa(QString::fromUtf8("Necessário informar a conta."), "EdConta");
    QSqlQuery c = bank::consultar(
        QStringLiteral("select CT_REGISTRO, CECODEMP from CONTAS where CT_CODIGO = cast(:C as varchar(40)) "
                       "order by case when CECODEMP = :E then 0 else 1 end, CT_REGISTRO"),
        {{QStringLiteral("C"), b.conta.trimmed()}, {QStringLiteral("E"), empresaAtual}});
    const bool existe = db::nextRow(c);
    if (existe && c.value(1).toString().trimmed() != empresaAtual && !outraEmpresa)
        return {Verificacao::Passo::Pergunta, textoContaDeOutraEmpresa(), QStringLiteral("EdConta"), {}};
    if (!existe && !outraEmpresa)
        return {Verificacao::Passo::Pergunta, textoContaDeOutraEmpresa(), QStringLiteral("EdConta"), {}};
    if (!existe)
        return recusa(QString::fromUtf8("Conta inválida."), "EdConta");
    const QDate doAviso = receivables::PegarDataBaixaDocumento(b.aviso, c.value(0).toInt(), false);
    if (doAviso.isValid() && doAviso != data)
        return {Verificacao::Passo::DataDoAviso,
                QString::fromUtf8("A DATA DE BAIXA para o aviso nº ") + b.aviso +
                    QString::fromUtf8(" é inválida."),
                QStringLiteral("MaEdDataBaixa"), doAviso};
    return {};
}

QString PayablesReceipts::textoBaixando(bool varios)
{
    return varios ? QString::fromUtf8("Baixando Títulos") : QString::fromUtf8("Baixando Título");
}

QString PayablesReceipts::textoFimDaBaixa(bool varios)
{
    return varios ? QString::fromUtf8("Fim da Baixados Títulos") : QString::fromUtf8("Fim da Baixado Título");
}

PayablesReceipts::Resultado PayablesReceipts::baixar(const Baixa& b, const QList<int>& registros,
                                                     const std::function<void(const QString&)>& andamento)
{
    const bool varios = registros.size() > 1;
    const auto status = [&](const QString& texto) {
        if (andamento)
            andamento(texto);
    };
    Resultado r;
    QList<Titulo> titulos;
    for (const int registro : registros) {
        const std::optional<Titulo> t = titulo(registro);
        if (!t) {
            r.ausente = QStringLiteral("Registro não encontrado com esta empresa!!");
            return r;
        }
        titulos << *t;
    }
    QSqlQuery c = bank::consultar(
        QStringLiteral("select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = cast(:C as varchar(40)) "
                       "order by CT_REGISTRO"),
        {{QStringLiteral("C"), b.conta.trimmed()}});
    const QVariant conta = db::nextRow(c) ? c.value(0) : QVariant();
    const QDate data = QDate::fromString(b.data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    for (const Titulo& t : titulos) {
        if (t.baixado)
            continue;
        // Each title is settled in its own company, which the user must be allowed to work in.
        if (!bank::podeBaixarNaEmpresa(t.empresa)) {
            r.falhas << bank::textoSemDireitoNaEmpresa();
            continue;
        }
        status(textoBaixando(varios));
        try {
            QSqlQuery q = bank::consultar(
                QStringLiteral("select TI_VLRTITULO, TI_VLRJUROS, TI_VLRMULTA, TI_VLRDESCONTO, TP_REGISTRO "
                               "from FORTITULOS where TI_REGISTRO = :R"),
                {{QStringLiteral("R"), t.registro}});
            db::nextRow(q);
            const int tipoTitulo = q.value(4).toInt();
            const int tipo = b.tipoRegistro > 0 ? b.tipoRegistro : tipoTitulo;
            db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"));
            sp.setParam(QStringLiteral("EMPRESA"), t.empresa);
            sp.setParam(QStringLiteral("TITULO"), t.registro);
            sp.setParam(QStringLiteral("DATAPAGAMENTO"), data);
            sp.setParam(QStringLiteral("VALORBAIXADO"), bank::decimalLido(q.value(0)));
            sp.setParam(QStringLiteral("VALORTITULO"), bank::decimalLido(q.value(0)));
            sp.setParam(QStringLiteral("VALORJUROS"), bank::decimalLido(q.value(1)));
            sp.setParam(QStringLiteral("VALORMULTA"), bank::decimalLido(q.value(2)));
            sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
            sp.setParam(QStringLiteral("VALORDESCONTO"), bank::decimalLido(q.value(3)));
            sp.setParam(QStringLiteral("CONTA"), conta);
            sp.setParam(QStringLiteral("CHEQUE"), b.aviso);
            sp.setParam(QStringLiteral("TP_REGISTRO"), tipo >= 1 ? QVariant(tipo) : QVariant());
            sp.setParam(QStringLiteral("HISTORICO"), QString());
            // Who settled is recorded, as every other settlement does.
            sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
            sp.setParam(QStringLiteral("DT_APURACAO_REC"), QVariant());
            sp.execute();
            r.baixados << t.registro;
        } catch (const db::DatabaseError& e) {
            r.falhas << QString::fromUtf8("Problemas na baixa. Operação abortada.\n") + e.message();
        }
        status(textoFimDaBaixa(varios));
    }
    return r;
}

QList<PayablesReceipts::Linha> PayablesReceipts::linhas(const QList<int>& registros)
{
    if (registros.isEmpty())
        return {};
    // The registers as bound texts matched by position: no literal list, and
    // no limit of the engine's IN lists to meet.
    QVariantMap v;
    QStringList partes;
    for (qsizetype i = 0; i < registros.size(); i += 700) {
        QStringList chaves;
        for (qsizetype j = i; j < std::min(registros.size(), i + 700); ++j)
            chaves << QString::number(registros[j]);
        const QString nome = QStringLiteral("CHAVES%1").arg(i / 700);
        partes << QStringLiteral("position(';' || t.TI_REGISTRO || ';' in cast(:") + nome +
                      QStringLiteral(" as varchar(8000))) > 0");
        v.insert(nome, QLatin1Char(';') + chaves.join(QLatin1Char(';')) + QLatin1Char(';'));
    }
    QSqlQuery q = bank::consultar(
        QStringLiteral("select t.CFCODIGO, t.FO_RAZAO, f.FO_TIPO, t.FO_CNPJ, t.FO_CPF, t.TI_DUPLICATA, "
                       "t.TI_DTAVENCIMENTO, t.TP_CODIGO, g.CT_CODIGO, t.TI_CHEQUE, ") +
            titles::valorPagoSql(QStringLiteral("t")) +
            QStringLiteral(", t.TI_VLRJUROS, t.TI_VLRMULTA, t.TI_VLRDESCONTO "
                           "from VW_TITULOSFORNECEDORES t join FORNECEDORES f on f.CFCODIGO = t.CFCODIGO "
                           "left join CONTAS g on g.CT_REGISTRO = t.CT_REGISTRO where (") +
            partes.join(QStringLiteral(" or ")) +
            QStringLiteral(") order by t.CFCODIGO, t.TI_DTAVENCIMENTO, t.TI_REGISTRO"),
        v);
    QList<Linha> r;
    while (db::nextRow(q)) {
        Linha l;
        l.fornecedor = q.value(0).toInt();
        l.razao = q.value(1).toString().trimmed();
        l.tipoFornecedor = q.value(2).toString().trimmed();
        l.cnpj = q.value(3).toString().trimmed();
        l.cpf = q.value(4).toString().trimmed();
        l.duplicata = q.value(5).toString().trimmed();
        l.vencimento = q.value(6).toDate();
        l.tipo = q.value(7).toString().trimmed();
        l.conta = q.value(8).toString().trimmed();
        l.cheque = q.value(9).toString().trimmed();
        l.pago = bank::decimalLido(q.value(10));
        l.juros = bank::decimalLido(q.value(11));
        l.multa = bank::decimalLido(q.value(12));
        l.desconto = bank::decimalLido(q.value(13));
        r << l;
    }
    // Each supplier's receipt total, exact.
    for (qsizetype i = 0; i < r.size();) {
        qsizetype j = i;
        Decimal total;
        while (j < r.size() && r[j].fornecedor == r[i].fornecedor)
            total += r[j++].pago;
        for (qsizetype k = i; k < j; ++k)
            r[k].totalRecibo = total;
        i = j;
    }
    return r;
}

QString PayablesReceipts::documento(const QString& tipo, const QString& cnpj, const QString& cpf)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("J") || t == QLatin1String("O"))
        return QStringLiteral("CNPJ ") + FormatarCnpjCpf(cnpj);
    if (t == QLatin1String("F"))
        return QStringLiteral("CPF ") + FormatarCpf(cpf);
    return {};
}

QString PayablesReceipts::texto(const QString& razao, const QString& documento, const Decimal& total,
                                const QString& observacao, const QString& condicao, const QString& referencia)
{
    QString t = QString::fromUtf8("Pagamos a <<NOME DO CLIENTE>>, <<CNPJ OU CPF>>, a importância supra de "
                                  "<<VALOR EXTENSO>>, ") +
                observacao;
    t = placeholder(t, QStringLiteral("<<CNPJ OU CPF>>"), documento);
    t = placeholder(t, QStringLiteral("<<NOME DO CLIENTE>>"), razao);
    QString extenso = QLatin1Char('(') + ValorPorExtenso(total).trimmed() + QLatin1Char(')');
    if (!condicao.isEmpty())
        extenso += QStringLiteral(", ") + condicao;
    t = placeholder(t, QStringLiteral("<<VALOR EXTENSO>>"), extenso);
    return placeholder(t, QStringLiteral("<<REFERENCIA>>"), referencia);
}

QString PayablesReceipts::localData(const QString& localidade, const QDate& data)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return localidade + QStringLiteral(", ") + QString::number(data.day()) + QStringLiteral(" de ") +
           br.monthName(data.month(), QLocale::LongFormat).toUpper() + QStringLiteral(" de ") +
           QString::number(data.year());
}

std::optional<PayablesReceipts::Cabecalho> PayablesReceipts::empresaCabecalho(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery q = bank::consultar(
        QStringLiteral("select EM_RAZAO, EM_ENDERECO, EM_NUMERO, EM_BAIRRO, EM_CIDADE, EM_ESTADO, EM_CEP, "
                       "EM_TELEFONE, EM_FAX, EM_CNPJ, EM_INSCESTADUAL from EMPRESAS "
                       "where CECODEMP = cast(:E as varchar(40))"),
        {{QStringLiteral("E"), codigo.trimmed()}});
    if (!db::nextRow(q))
        return std::nullopt;
    auto s = [&q](int i) { return q.value(i).toString().trimmed(); };
    Cabecalho c;
    c.razao = s(0);
    c.endereco = s(1) + QStringLiteral(", ") + s(2) + QStringLiteral(" - ") + s(3) + QStringLiteral(" - ") +
                 s(4) + QStringLiteral(" - ") + s(5);
    const QString cep = s(6);
    c.cepFone = QStringLiteral("Cep: ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3) +
                QStringLiteral(" - ") + QStringLiteral("Fone: ") + FormatarTelefone(s(7)) + QLatin1Char(' ') +
                QStringLiteral("Fax: ") + FormatarTelefone(s(8));
    QString cnpj = s(9);
    if (cnpj.size() > 14)
        cnpj = cnpj.mid(1);
    const QString ie = s(10);
    c.cnpjIe = QStringLiteral("CNPJ: ") + cnpj.left(2) + QLatin1Char('.') + cnpj.mid(2, 3) +
               QLatin1Char('.') + cnpj.mid(5, 3) + QLatin1Char('/') + cnpj.mid(8, 4) + QLatin1Char('-') +
               cnpj.mid(12, 2) + QStringLiteral("   ") + QStringLiteral("IE: ") + ie.left(3) +
               QLatin1Char('.') + ie.mid(3, 3) + QLatin1Char('.') + ie.mid(6, 3) + QLatin1Char('.') +
               ie.mid(9, 3);
    return c;
}

}  // namespace kv::finance::payables
