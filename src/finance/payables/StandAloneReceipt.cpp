/*
 * Checks, words and lays out a receipt or promissory note that belongs to no title. The request
 * carries what was typed, and the supplier and company tables supply the document number and the
 * letterhead. verificar() is separate from the printing methods, which do not call it, so the
 * caller has to run it first. recibo() turns each text from textos() into one report row, while
 * promissoria() puts the whole note in a single title band. The database is only read.
 */
#include "finance/payables/StandAloneReceipt.h"

#include "common/DocumentNumbers.h"
#include "db/Statement.h"
#include "common/Formatting.h"
#include "finance/bank/BankSql.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::payables {

namespace {

// Replaces only the first occurrence of the marker and returns the text unchanged when the marker
// is absent. The inserted value is not searched again within the same call.
QString primeira(QString texto, const QString& marca, const QString& valor)
{
    const qsizetype i = texto.indexOf(marca);
    if (i >= 0)
        texto.replace(i, marca.size(), valor);
    return texto;
}

// Builds the amount in words between parentheses, followed by a comma and the payment condition
// when one was given. The closing parenthesis comes before the condition, so the condition stays
// outside the amount.
QString extenso(const StandAloneReceipt::Pedido& p)
{
    QString t = QLatin1Char('(') + ValorPorExtenso(p.valor).trimmed() + QLatin1Char(')');
    if (!p.condicao.trimmed().isEmpty())
        t += QStringLiteral(", ") + p.condicao.trimmed();
    return t;
}

// The Brazilian locale is named explicitly so that the month does not follow the machine's
// language. For 5 March the text reads "place, 5 de  março  de  " and the year, with double spaces
// around the month.
QString localData(const QString& localidade, const QDate& d)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return localidade + QStringLiteral(", ") + QString::number(d.day()) + QStringLiteral(" de  ") +
           br.monthName(d.month(), QLocale::LongFormat) + QStringLiteral("  de  ") +
           QString::number(d.year());
}

}  // namespace

// Returns the first failed check only, in the order payee, amount, reference, along with the name
// of the field concerned. A registered code is enough to identify the payee, so the name is
// required only when the code is blank or unknown. Zero and negative amounts are both refused.
std::optional<StandAloneReceipt::Recusa> StandAloneReceipt::verificar(const Pedido& p)
{
    if (!registrado(p.reduzido) && p.nome.trimmed().isEmpty())
        return Recusa{QString::fromUtf8("Necessário informar o fornecedor."),
                      QStringLiteral("EditFornecedor")};
    if (p.valor.sign() <= 0)
        return Recusa{QString::fromUtf8("Necessário informar o valor."), QStringLiteral("editValor")};
    if (p.referencia.trimmed().isEmpty())
        return Recusa{QString::fromUtf8("Necessário informar a referência."),
                      QStringLiteral("EditReferencia")};
    return std::nullopt;
}

std::optional<StandAloneReceipt::Fornecedor> StandAloneReceipt::fornecedor(int cfcodigo)
{
    QSqlQuery q = bank::consultar(
        QStringLiteral(
            "select FO_REDUZIDO, FO_RAZAO, CFCODIGO, FO_ENDERECO, FO_NUMERO, FO_CIDADE, FO_EST, FO_CEP "
            "from FORNECEDORES where CFCODIGO = :C"),
        {{QStringLiteral("C"), cfcodigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    auto s = [&q](int i) { return q.value(i).toString().trimmed(); };
    // The postcode is cut by position, so it is expected as eight digits without a hyphen:
    // 12345678 is shown as 12345-678.
    const QString cep = s(7);
    return Fornecedor{q.value(2).toInt(), s(0), s(1), s(3) + QStringLiteral(", ") + s(4),
                      s(5) + QStringLiteral(" - ") + s(6) + QStringLiteral(" CEP ") + cep.left(5) +
                          QLatin1Char('-') + cep.mid(5, 3)};
}

// A blank code is answered without a query. The cast gives the parameter a length of 40 of its
// own, independent of the length of the column it is compared with.
bool StandAloneReceipt::registrado(const QString& reduzido)
{
    if (reduzido.trimmed().isEmpty())
        return false;
    QSqlQuery q = bank::consultar(
        QStringLiteral("select first 1 1 from FORNECEDORES where FO_REDUZIDO = cast(:R as varchar(40))"),
        {{QStringLiteral("R"), reduzido.trimmed()}});
    return db::nextRow(q);
}

// The CNPJ wins when the supplier has both numbers; the CPF is used only when the CNPJ is blank or
// null. The result carries its own label, so callers print it as it is.
QString StandAloneReceipt::documento(const QString& reduzido)
{
    QSqlQuery q = bank::consultar(
        QStringLiteral(
            "select first 1 FO_CNPJ, FO_CPF from FORNECEDORES where FO_REDUZIDO = cast(:R as varchar(40))"),
        {{QStringLiteral("R"), reduzido.trimmed()}});
    if (!db::nextRow(q))
        return QStringLiteral("CPF ");
    const QString cnpj = q.value(0).toString().trimmed();
    return cnpj.isEmpty() ? QStringLiteral("CPF ") + FormatarCpf(q.value(1).toString().trimmed())
                          : QStringLiteral("CNPJ ") + FormatarCnpjCpf(cnpj);
}

// The document and the registration are looked up once before the loop, since they are the same
// for each copy. A copy count of zero or less still gives one text.
QStringList StandAloneReceipt::textos(const Pedido& p)
{
    const QString doc = documento(p.reduzido);
    const bool existe = registrado(p.reduzido);
    QStringList r;
    for (int via = 0; via < std::max(p.vias, 1); ++via) {
        QString t = via == 0
                        ? QString::fromUtf8("Pagamos a <<NOME DO CLIENTE>>, <<CNPJ OU CPF>>, a importância "
                                            "supra de <<VALOR EXTENSO>>, referente a <<REFERENCIA>>.")
                        : QString::fromUtf8("Pagamos a <<NOME DO CLIENTE>>, <<CNPJ OU CPF>> a importância "
                                            "supra de <<VALOR EXTENSO>>, referente a <<REFERENCIA>>");
        QString semDoisPontos = doc;
        if (const qsizetype i = semDoisPontos.indexOf(QLatin1Char(':')); i >= 0)
            semDoisPontos.remove(i, 1);
        // For an unregistered payee the first copy shows the bare label "CPF ", leaving the number
        // to be written in, while later copies show nothing in that place.
        t = primeira(t, QStringLiteral("<<CNPJ OU CPF>>"),
                     via == 0 ? semDoisPontos : (existe ? doc : QString()));
        t = primeira(t, QStringLiteral("<<NOME DO CLIENTE>>"), p.nome);
        t = primeira(t, QStringLiteral("<<VALOR EXTENSO>>"), extenso(p));
        t = primeira(t, QStringLiteral("<<REFERENCIA>>"), p.referencia);
        r << t;
    }
    return r;
}

// An unknown company code returns an Empresa with all its texts empty, not an error, so the
// letterhead then prints blank.
StandAloneReceipt::Empresa StandAloneReceipt::empresa(const QString& codigo)
{
    Empresa e;
    QSqlQuery q = bank::consultar(
        QStringLiteral("select EM_RAZAO, EM_ENDERECO, EM_NUMERO, EM_BAIRRO, EM_CIDADE, EM_ESTADO, EM_CEP, "
                       "EM_TELEFONE, EM_FAX, EM_CNPJ, EM_INSCESTADUAL from EMPRESAS where CECODEMP = :E"),
        {{QStringLiteral("E"), codigo}});
    if (!db::nextRow(q))
        return e;
    auto s = [&q](int i) { return q.value(i).toString().trimmed(); };
    e.razao = s(0);
    e.endereco = s(1) + QLatin1Char(' ') + s(2) + QStringLiteral(" - ") + s(3) + QStringLiteral(" - ") +
                 s(4) + QStringLiteral(" - ") + s(5);
    e.cepFone = QStringLiteral("Cep: ") + s(6).left(5) + QLatin1Char('-') + s(6).mid(5, 3);
    // The fax is appended only inside the phone branch: a company with a fax but no phone shows
    // neither.
    if (!s(7).isEmpty()) {
        e.cepFone += QStringLiteral(" - Fone: ") + FormatarTelefone(s(7));
        if (!s(8).isEmpty())
            e.cepFone += QStringLiteral(" - Fax: ") + FormatarTelefone(s(8));
    }
    e.cnpj = s(9);
    e.cnpjIe = QStringLiteral("CNPJ: ") + FormatarCnpjCpf(e.cnpj);
    const QString ie = s(10);
    if (!ie.isEmpty())
        e.cnpjIe += QStringLiteral("   Insc. Estadual: ") +
                    (ie == QLatin1String("ISENTO")
                         ? ie
                         : ie.mid(0, 3) + QLatin1Char('.') + ie.mid(4, 3) + QLatin1Char('.') + ie.mid(8, 3) +
                               QLatin1Char('.') + ie.mid(12, 3));
    return e;
}

// The letterhead, the caption and the amount go in the title band, and each copy is one detail row
// below it. A null logo is simply left out, with the company lines keeping their position.
ui::ReportDocument StandAloneReceipt::recibo(const Pedido& p, const Empresa& e, const QString& localidade,
                                             const QImage& logo)
{
    using ui::ReportBand;
    using ui::ReportItem;
    ui::BandedReport r;
    r.title = QStringLiteral("Recibo");
    r.pageSize = QSizeF(2550, 3300);
    QList<QVariantMap> rows;
    for (const QString& t : textos(p))
        rows << QVariantMap{{QStringLiteral("TEXTO"), t}};
    r.source = ui::ReportDataSource::fromRows(rows);
    QList<ReportItem> topo{
        ReportItem::label(450, 60, e.razao).size(11).setBold(),
        ReportItem::label(450, 105, e.endereco),
        ReportItem::label(450, 145, e.cepFone),
        ReportItem::label(450, 185, e.cnpjIe),
        ReportItem::label(80, 300, QStringLiteral("Recibo")).size(16).setBold(),
        ReportItem::line({80, 310}, {330, 310}),
        ReportItem::label(1800, 300,
                          QStringLiteral("Valor R$ ") + ui::formatNumber(p.valor, QStringLiteral("#,0.00")))
            .size(11)
            .setBold(),
        ReportItem::rect(QRectF(60, 0, 2430, 340))};
    if (!logo.isNull())
        topo << ReportItem::image(QRectF(80, 20, 330, 200), logo);
    r.titleBands << ReportBand(380, topo);
    const QString nome = p.nome;
    const QString doc = documento(p.reduzido);
    ReportBand via(560);
    // The items are built as each row is printed, because the text differs from copy to copy.
    // Name, document and date are the same for all copies, so they are computed once and captured
    // by value.
    via.beforePrint = [nome, doc, data = localData(localidade, p.emissao)](ReportBand& b,
                                                                           const ui::ReportContext& x) {
        QStringList linhas;
        QString linha;
        // Breaks the text between words into lines of at most 95 characters, counting the joining
        // space: after 90 characters a word of 4 still fits, one of 5 starts a new line. A single
        // word longer than 95 is not split and takes a line of its own.
        for (const QString& palavra : x.text(QStringLiteral("TEXTO")).split(QLatin1Char(' '))) {
            if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > 95) {
                linhas << linha;
                linha.clear();
            }
            linha = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
        }
        // The loop stores a line only when the next word overflows it, so the last line must be
        // added here.
        linhas << linha;
        b.items = {ReportItem::label(80, 60, linhas.join(QLatin1Char('\n'))).size(10),
                   ReportItem::label(1200, 250, data).size(10), ReportItem::line({1200, 430}, {2300, 430}),
                   ReportItem::label(1200, 470, nome).size(10), ReportItem::label(1200, 515, doc).size(10)};
        return true;
    };
    r.detail << via;
    return r.render();
}

ui::ReportDocument StandAloneReceipt::promissoria(const Pedido& p, const Empresa& e,
                                                  const QString& localidade)
{
    using ui::ReportBand;
    using ui::ReportItem;
    ui::BandedReport r;
    r.title = QString::fromUtf8("Nota Promissória");
    r.pageSize = QSizeF(2550, 3300);
    // No data source is set on this report; the whole note sits in the title band.
    r.printIfEmpty = true;
    // The label is chosen by length alone, which is why Empresa keeps the number unformatted: 11
    // characters read as CPF, anything else as CNPJ.
    const QString beneficiario =
        e.razao + (e.cnpj.size() == 11 ? QStringLiteral(" - CPF: ") : QStringLiteral(" - CNPJ: ")) +
        FormatarCnpjCpf(e.cnpj);
    const QString valor =
        QStringLiteral(" DE R$ ") + Space(5) + ui::formatNumber(p.valor, QStringLiteral("###,###,##0.00"));
    // The amount in words is followed by asterisks to fill the rest of its box, leaving no room
    // for additions. The run is made far longer than needed and cut to 100 characters when
    // printed: 40 characters of words leave one space and 59 asterisks.
    QString porExtenso = QLatin1Char('(') + ValorPorExtenso(p.valor).trimmed() + QLatin1Char(')');
    for (int i = 0; i < 4; ++i)
        porExtenso += QLatin1Char(' ') + Replicate(QStringLiteral("*"), 150);
    const QDate d = p.pagamento;
    // Day in words, month in capitals and year in digits. Without a valid payment date the text is
    // empty and the due-date box prints blank.
    const QString vencimento = d.isValid() ? ExtensoCentena(d.day()) + QStringLiteral(" DE ") +
                                                 NomeDoMes(d.month()).toUpper() + QStringLiteral(" DE ") +
                                                 QString::number(d.year())
                                           : QString();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QDate em = p.emissao;
    // Upper case applies to the date part only; the place keeps the spelling it was given.
    const QString local = localidade + QLatin1Char(',') +
                          (QLatin1Char(' ') + QString::number(em.day()) + QStringLiteral(" de  ") +
                           br.monthName(em.month()) + QStringLiteral("  de  ") + QString::number(em.year()))
                              .toUpper();
    r.titleBands << ReportBand(
        1500,
        {ReportItem::rect(QRectF(60, 0, 2430, 1480)),
         ReportItem::label(700, 90, QStringLiteral("N O T A    P R O M I S S O R I A")).size(14).setBold(),
         ReportItem::line({700, 100}, {1650, 100}),
         ReportItem::label(1900, 90, QStringLiteral("No. ") + p.numero).size(11).setBold(),
         ReportItem::label(100, 220, QStringLiteral("NO DIA")).size(10),
         ReportItem::rect(QRectF(300, 170, 2100, 80)),
         ReportItem::label(330, 225, vencimento).size(10).setBold(),
         ReportItem::label(100, 340,
                           QString::fromUtf8("PAGAREI(EMOS) POR ESTA ÚNICA VIA DE NOTA PROMISSÓRIA Á ") +
                               beneficiario)
             .size(9),
         ReportItem::label(
             100, 400,
             QString::fromUtf8("OU Á SUA ORDEM, EM MOEDA CORRENTE NACIONAL, NESTA CIDADE A QUANTIA") + valor)
             .size(9),
         ReportItem::rect(QRectF(100, 440, 2300, 90)),
         ReportItem::label(130, 500, porExtenso.left(100)).size(9),
         ReportItem::rect(QRectF(100, 560, 2300, 90)),
         ReportItem::label(130, 620, p.referencia).size(9),
         ReportItem::label(1200, 760, local).size(10),
         ReportItem::label(100, 900, QStringLiteral("Emitente:")).size(10).setBold(),
         ReportItem::label(330, 900, documento(p.reduzido)).size(10),
         ReportItem::label(330, 950, p.nome).size(10),
         ReportItem::label(330, 1000, p.endereco).size(10),
         ReportItem::label(330, 1050, p.cidade).size(10),
         ReportItem::line({1300, 1200}, {2300, 1200})});
    return r.render();
}

}  // namespace kv::finance::payables
