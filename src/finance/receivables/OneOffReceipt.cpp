/*
 * Looks up a customer by short code, words a receipt and a promissory note, and lays both out as
 * printable reports. The two report functions read the issuing company's row, place fixed items in
 * a single detail band and render it; the receipt's data source has one row per copy, the note's
 * just one. Customer details on paper come from the input, and the customer table only decides
 * whether the receipt shows the document number. Nothing is written to the database.
 */
#include "finance/receivables/OneOffReceipt.h"

#include "common/DocumentNumbers.h"
#include "db/Statement.h"
#include "common/Formatting.h"
#include "finance/receivables/ReceiptReport.h"
#include "finance/receivables/TitleStatements.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::finance::receivables::OneOffReceipt {

namespace {

using Item = ui::ReportItem;

// Returns the first row as a map keyed by upper-case column names, which the callers' lookups rely
// on because map keys are case-sensitive. No row gives an empty map.
QVariantMap linha(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executarTitulos(sql, valores);
    QVariantMap l;
    if (db::nextRow(q))
        for (int i = 0; i < q.record().count(); ++i)
            l.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return l;
}

// A missing column, a null and an empty row all read as an empty string, so layouts can use the
// result without checking.
QString texto(const QVariantMap& l, const char* campo)
{
    return l.value(QString::fromLatin1(campo)).toString().trimmed();
}

}  // namespace

// Returns a default ClienteAvulso for a blank or unknown code; recibo recognises that by cfcodigo
// being 0.
ClienteAvulso cliente(const QString& reduzido)
{
    ClienteAvulso c;
    if (reduzido.trimmed().isEmpty())
        return c;
    // Short codes may repeat; the order makes the lowest CFCODIGO win, so the same code gives the
    // same customer each time.
    const QVariantMap l =
        linha(QStringLiteral("select first 1 * from CLIENTES where CL_REDUZIDO = :R order by CFCODIGO"),
              {{QStringLiteral("R"), reduzido.trimmed()}});
    if (l.isEmpty())
        return c;
    c.cfcodigo = l.value(QStringLiteral("CFCODIGO")).toInt();
    c.reduzido = texto(l, "CL_REDUZIDO");
    c.nome = texto(l, "CL_RAZAO");
    c.endereco = texto(l, "CL_ENDERECO") + QStringLiteral(", ") + texto(l, "CL_NUMERO");
    // The cut expects a postal code stored as eight bare digits: "12345678" prints as "12345-678".
    const QString cep = texto(l, "CL_CEP");
    c.cidade = texto(l, "CL_CIDADE") + QStringLiteral(" - ") + texto(l, "CL_EST") + QStringLiteral(" CEP ") +
               cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
    // The CNPJ is preferred; the CPF label is used whenever the CNPJ is empty.
    c.documento = !texto(l, "CL_CNPJ").isEmpty()
                      ? QStringLiteral("CNPJ ") + FormatarCnpjCpf(texto(l, "CL_CNPJ"))
                      : QStringLiteral("CPF ") + FormatarCpf(texto(l, "CL_CPF"));
    return c;
}

// Groups a state registration in threes from the left, so a short group falls at the end:
// "1234567" becomes "123.456.7". "ISENTO" in any letter case is returned as typed.
QString FormatarInscricao(const QString& inscricao)
{
    QString s = inscricao.trimmed();
    if (s.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0)
        return s;
    // Dots already present are dropped first, so a formatted number is regrouped instead of
    // getting double dots. Other punctuation stays and counts as a character.
    s.remove(QLatin1Char('.'));
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        if (i > 0 && i % 3 == 0)
            r += QLatin1Char('.');
        r += s.at(i);
    }
    return r;
}

// The day is written in words and the year in figures, all in capitals, for the due date of the
// promissory note.
QString dataPorExtenso(const QDate& d)
{
    return ExtensoCentena(d.day()).trimmed().toUpper() + QStringLiteral(" DE ") +
           NomeDoMes(d.month()).toUpper() + QStringLiteral(" DE ") + QString::number(d.year());
}

// Fills the four markers of a fixed sentence. The customer's document appears only when encontrado
// is true; otherwise its marker is replaced by nothing.
QString textoRecibo(const OneOffReceiptInput& e, bool encontrado)
{
    QString t = QString::fromUtf8("Recebemos de <<NOME DO CLIENTE>>, <<CNPJ OU CPF>> a importância supra de "
                                  "<<VALOR EXTENSO>>, referente à <<REFERENCIA>>.");
    t = SubstituirTexto(QStringLiteral("<<CNPJ OU CPF>>"), encontrado ? e.documentoCliente : QString(), t);
    t = SubstituirTexto(QStringLiteral("<<NOME DO CLIENTE>>"), e.nomeCliente, t);
    QString extenso = QLatin1Char('(') + ValorPorExtenso(e.valor).trimmed() + QLatin1Char(')');
    // The payment condition follows the bracketed amount, as in "(amount in words), condition",
    // and is left out with its comma when blank.
    if (!e.condicao.trimmed().isEmpty())
        extenso += QStringLiteral(", ") + e.condicao.trimmed();
    t = SubstituirTexto(QStringLiteral("<<VALOR EXTENSO>>"), extenso, t);
    return SubstituirTexto(QStringLiteral("<<REFERENCIA>>"), e.referencia, t);
}

namespace {

QVariantMap empresaDe(const QString& codigo)
{
    return linha(QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                 {{QStringLiteral("E"), codigo}});
}

ui::BandedReport base(const QString& titulo)
{
    ui::BandedReport r;
    r.title = titulo;
    // The layout unit is 1/300 inch, so the page is 2550 by 3300 units; the coordinates in both
    // reports are in this unit.
    r.pageSize = QSizeF(8.5 * 300, 11 * 300);
    r.pointSize = 10;
    return r;
}

}  // namespace

ui::ReportDocument recibo(const OneOffReceiptInput& e)
{
    const QVariantMap emp = empresaDe(e.empresa);
    // The customer is looked up again only to learn whether the code exists; a blank code skips
    // the query.
    const bool encontrado = !e.codigoCliente.trimmed().isEmpty() && cliente(e.codigoCliente).cfcodigo != 0;
    ui::BandedReport r = base(QStringLiteral("Recibos Conta a Receber"));
    QList<QVariantMap> copias;
    // Zero or negative copies still give one. With vias 3 the source has rows 1 to 3, and the same
    // band is repeated for them.
    for (int i = 0; i < std::max(1, e.vias); ++i)
        copias << QVariantMap{{QStringLiteral("VIA"), i + 1}};
    r.source = ui::ReportDataSource::fromRows(copias);

    QString linhaCep = QStringLiteral("Cep: ") + texto(emp, "EM_CEP").left(5) + QLatin1Char('-') +
                       texto(emp, "EM_CEP").mid(5, 3);
    // The fax is nested under the telephone, so it is printed only when there is a telephone too.
    if (!texto(emp, "EM_TELEFONE").isEmpty()) {
        linhaCep += QStringLiteral(" - Fone: ") + FormatarTelefone(texto(emp, "EM_TELEFONE"));
        if (!texto(emp, "EM_FAX").isEmpty())
            linhaCep += QStringLiteral(" - Fax: ") + FormatarTelefone(texto(emp, "EM_FAX"));
    }
    QString linhaCnpj = QStringLiteral("CNPJ: ") + FormatarCnpjCpf(texto(emp, "EM_CNPJ"));
    if (!texto(emp, "EM_INSCESTADUAL").isEmpty())
        linhaCnpj += QStringLiteral("   Insc. Estadual: ") + FormatarInscricao(texto(emp, "EM_INSCESTADUAL"));
    // The wording is wrapped beforehand at 85 and then placed as one label holding line breaks.
    const QStringList linhas = ReceiptReport::quebrarLinhas(textoRecibo(e, encontrado), 85);

    // Two bands take 3260 of the page's 3300 units, so a taller band would no longer leave room
    // for two copies on a page. The frame is 1580 high, which leaves a gap of 50 between copies.
    ui::ReportBand via(1630);  // 138 mm
    via.items << Item::rect(QRectF(100, 0, 2250, 1580))
              << Item::label(150, 80, texto(emp, "EM_RAZAO")).setBold().size(12)
              << Item::label(150, 130,
                             texto(emp, "EM_ENDERECO") + QLatin1Char(' ') + texto(emp, "EM_NUMERO") +
                                 QStringLiteral(" - ") + texto(emp, "EM_BAIRRO") + QStringLiteral(" - ") +
                                 texto(emp, "EM_CIDADE") + QStringLiteral(" - ") + texto(emp, "EM_ESTADO"))
              << Item::label(150, 175, linhaCep) << Item::label(150, 220, linhaCnpj)
              << Item::label(1050, 360, QStringLiteral("Recibo")).setBold().size(14)
              << Item::label(1650, 460, QStringLiteral("Valor R$")).setBold()
              << Item::label(1900, 460, ui::formatNumber(e.valor, QStringLiteral("#,0.00"))).setBold();
    via.items << Item::label(150, 600, linhas.join(QLatin1Char('\n')));
    // The month as the regional settings name it (not upper-cased here).
    const QString local = e.localidade.isEmpty() ? texto(emp, "EM_CIDADE") : e.localidade;
    via.items << Item::label(150, 1000,
                             local + QStringLiteral(", ") + QString::number(e.dataEmissao.day()) +
                                 QStringLiteral(" de ") + NomeDoMes(e.dataEmissao.month()) +
                                 QStringLiteral(" de ") + QString::number(e.dataEmissao.year()));
    // Without an image the space above the rule stays blank for signing by hand. With one, it ends
    // at 1260, just above the rule at 1300.
    if (!e.assinatura.isNull())
        via.items << Item::image(QRectF(900, 1080, 700, 180), e.assinatura);
    via.items << Item::line(QPointF(800, 1300), QPointF(1700, 1300))
              << Item::label(800, 1350, texto(emp, "EM_RAZAO")).aligned(Item::Align::Center, 900)
              << Item::label(800, 1395, QStringLiteral("CNPJ: ") + FormatarCnpjCpf(texto(emp, "EM_CNPJ")))
                     .aligned(Item::Align::Center, 900);
    r.detail << via;
    return r.render();
}

// Here the company is the payee and the customer the issuer, so the company's name goes into the
// body and the customer's details stand under "Emitente:". The number of copies in the input is
// not used.
ui::ReportDocument notaPromissoria(const OneOffReceiptInput& e)
{
    const QVariantMap emp = empresaDe(e.empresa);
    ui::BandedReport r = base(QString::fromUtf8("Nota Promissória"));
    r.source = ui::ReportDataSource::fromRows({QVariantMap{{QStringLiteral("VIA"), 1}}});
    const QString cnpj = texto(emp, "EM_CNPJ");
    // The length of the stored number chooses the label: 11 characters mean a CPF, anything else
    // is labelled CNPJ.
    const QString favorecido =
        texto(emp, "EM_RAZAO") +
        (cnpj.size() == 11 ? QStringLiteral(" - CPF: ") : QStringLiteral(" - CNPJ: ")) +
        FormatarCnpjCpf(cnpj);
    // Four runs of a space and 150 asterisks make 604 characters, more than the 190 kept below.
    // The amount line is therefore filled to exactly 190 however short the words are, leaving no
    // room to add to them.
    QString estrelas;
    for (int i = 0; i < 4; ++i)
        estrelas += QLatin1Char(' ') + QString(150, QLatin1Char('*'));
    const QString extenso =
        (QLatin1Char('(') + ValorPorExtenso(e.valor).trimmed() + QLatin1Char(')') + estrelas).left(190);
    const QString local = ReceiptReport::localEData(
                              e.localidade.isEmpty() ? texto(emp, "EM_CIDADE") : e.localidade, e.dataEmissao)
                              .toUpper();

    // The frame ends at 1520, so the two signature rules at 1300 and 1450 must stay above that.
    ui::ReportBand nota(1540);  // 130 mm in a frame
    nota.items << Item::rect(QRectF(100, 0, 2250, 1520))
               << Item::label(100, 90, QString::fromUtf8("N O T A    P R O M I S S O R I A"))
                      .setBold()
                      .size(14)
                      .aligned(Item::Align::Center, 2250)
               << Item::label(1800, 90, QStringLiteral("No. ") + e.numeroPromissoria).setBold()
               << Item::label(150, 220, QStringLiteral("NO DIA")) << Item::rect(QRectF(400, 170, 1900, 70))
               << Item::label(420, 220, dataPorExtenso(e.dataPagamento)).setBold()
               << Item::label(150, 320,
                              QString::fromUtf8("PAGAREI(EMOS) POR ESTA ÚNICA VIA DE NOTA PROMISSÓRIA Á"))
               << Item::label(150, 380, favorecido).setBold()
               << Item::label(150, 460,
                              QString::fromUtf8(
                                  "OU Á SUA ORDEM, EM MOEDA CORRENTE NACIONAL, NESTA CIDADE A QUANTIA") +
                                  QStringLiteral(" DE R$ ") + QString(5, QLatin1Char(' ')) +
                                  ui::formatNumber(e.valor, QStringLiteral("###,###,##0.00")))
               << Item::rect(QRectF(150, 500, 2150, 70)) << Item::label(170, 550, extenso).size(8)
               << Item::rect(QRectF(150, 600, 2150, 120)) << Item::label(170, 650, e.referencia).size(8)
               << Item::label(150, 800, local).aligned(Item::Align::Right, 2150)
               << Item::label(150, 900, QStringLiteral("Emitente:")).setBold()
               << Item::label(150, 960, e.documentoCliente) << Item::label(150, 1010, e.nomeCliente)
               << Item::label(150, 1060, e.enderecoCliente) << Item::label(150, 1110, e.cidadeCliente)
               << Item::line(QPointF(1300, 1300), QPointF(2250, 1300))
               << Item::line(QPointF(1300, 1450), QPointF(2250, 1450));
    r.detail << nota;
    return r.render();
}

}  // namespace kv::finance::receivables::OneOffReceipt
