/*
 * Collects the purchase orders of a number range as flat rows and builds the report that prints
 * them, portrait for Retrato and landscape for the other layouts. LinhasImpressaoPedidos makes one
 * row per item, each repeating its order's fields, and adds filler rows; AssinaturasDasLinhas then
 * loads the signature of each user named in those rows. LayoutPedidoCompra takes both results and
 * groups the rows by OC_REGISTRO. Rows and report must be made for the same LayoutPedido, because
 * some columns are filled for one layout only. Amounts travel in the rows as text and get their
 * masks in the layout.
 */
#include "purchasing/ImpressaoPedidoCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DepartmentLookups.h"
#include "common/Formatting.h"
#include "common/Pictures.h"
#include "db/EditMask.h"
#include "purchasing/LeituraCompras.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace kv::purchasing {

namespace {

using ui::ReportBand;
using ui::ReportContext;
using ui::ReportItem;

// The text ends inside the where clause on purpose: LinhasImpressaoPedidos appends the company
// restriction and then the order by. Supplier and company are inner joins, so an order lacking
// either is not printed, while the left joins only leave their fields empty. The range is over the
// printed number OC_CODIGO, not the key. FO_DESCRICAO is the payment term's text, although its
// prefix is also the supplier's.
const QString kPedidosSql = QStringLiteral(
    "select OC.OC_REGISTRO, OC.CECODEMP, OC.OC_CODIGO, OC.OC_DTACOMPRA, OC.OC_DTAPREVISAO, OC.CFCODIGO, "
    "OC.OC_VLRFRETE, OC.OC_VLRSUBTOTAL, OC.OC_ALQDESCONTO, OC.OC_VLRDESCONTO, OC.OC_VLRTOTAL, OC.OC_OUTDESPESA, "
    "OC.OC_OBSERCACAO, OC.OE_REGISTRO, OC.US_REGISTRO, OE.OE_DESCRICAO, FO.FO_RAZAO, FO.FO_CNPJ, FO.FO_ENDERECO, "
    "FO.FO_NUMERO, FO.FO_COMPLEMENTO, FO.FO_CEP, FO.FO_CIDADE, FO.FO_EST, FO.FO_TEL1, FO.FO_FAX, "
    "FP.FO_DESCRICAO, CO.EMAIL, CO.CO_FONE, CT.CO_NUMERO, EC.EC_ENDERECO, EC.EC_NUMERO, EC.EC_BAIRRO, "
    "EC.EC_CIDADE, U.UF_UF, EM.EM_TITULORELATORIO, EM.EM_ENDERECO, EM.EM_NUMERO, EM.EM_COMPLEMENTO, "
    "EM.EM_CIDADE, EM.EM_ESTADO, EM.EM_FANTASIA, EM.EM_TELEFONE, EM.EM_FAX, EM.EM_CNPJ, EM.EM_INSCESTADUAL, "
    "EM.EM_CEP, EG.EG_ENDERECO, EG.EG_NUMERO, EG.EG_BAIRRO, EG.EG_CIDADE, EG.EG_ESTADO, FC.FC_NOME, US.US_NOME "
    "from ORDCOMPRA OC "
    "left join OPENTRADA OE on OE.OE_REGISTRO = OC.OE_REGISTRO "
    "join FORNECEDORES FO on FO.CFCODIGO = OC.CFCODIGO "
    "left join FORMAPAGTO FP on FP.FO_REGISTRO = OC.FO_REGISTRO "
    "left join COMPRADORES CO on CO.CO_REGISTRO = OC.CO_REGISTRO "
    "left join COTACAO CT on CT.CO_REGISTRO = OC.CO_COTACAO "
    "left join EMP_COBRANCA EC on EC.EC_REGISTRO = OC.EC_REGISTRO "
    "left join UF U on U.UF_REGISTRO = EC.UF_REGISTRO "
    "join EMPRESAS EM on EM.CECODEMP = OC.CECODEMP "
    "left join EMP_EDENTREGA EG on EG.EG_REGISTRO = OC.EG_REGISTRO "
    "left join FORCONTATOS FC on FC.CFCODIGO = OC.CFCODIGO and FC.FC_REGISTRO = OC.FC_REGISTRO "
    "left join USUARIOS US on US.US_REGISTRO = OC.US_REGISTRO "
    "where OC.OC_CODIGO >= :INICIAL and OC.OC_CODIGO <= :FINAL");

// The supplier's own code of the product: the lowest when he has several.
const QString kItensSql = QStringLiteral(
    "select OI.IT_CODIGO, OI.IT_PRODUTO, OI.IT_DESCRICAO, OI.OC_UNIDADE, OI.IT_QUANTIDADE, OI.IT_VLRUNITARIO, "
    "OI.IT_VLRTOTAL, OI.IT_ALIQIPI, OI.IT_VLRIPI, RQ.RQ_NUMERO, "
    "(select min(FP.CODFORPRD) from FORPRDP FP where FP.CFCODIGO = :FORNECEDOR and FP.PR_REGISTRO = OI.PR_REGISTRO) "
    "as PRODUTOFORN "
    "from ORDCITENS OI left join REQUISICAO RQ on RQ.RQ_REGISTRO = OI.RQ_REGISTRO "
    "where OI.OC_REGISTRO = :OC order by OI.IT_CODIGO");

QString cepImpresso(const QString& cep)
{
    // Blanks around the stored code are removed first so that they do not take up mask positions;
    // "12345678" becomes "12345-678".
    return db::EditMask(QStringLiteral("99999-999;0;_")).shown(cep.trimmed());
}

QString dataPorExtenso(const QDateTime& d)
{
    // The locale is fixed to Brazilian Portuguese, so the month's name does not depend on the
    // machine. The quotes keep "de" as plain text, since a bare d would be read as the day. The
    // result reads like "5 de março de 2024", or is empty without a date.
    return d.isValid() ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d.date(), "d 'de' MMMM 'de' yyyy")
                       : QString();
}

// The order's fields as every line of it carries them.
QVariantMap camposDoPedido(const QVariantMap& p)
{
    const auto t = [&](const char* c) { return texto(p.value(c)); };
    QVariantMap l;
    l["OC_REGISTRO"] = inteiro(p.value("OC_REGISTRO"));
    // LayoutPedidoCompra finds these fields by their key, so a key renamed here has to be renamed
    // there as well. A misspelt key does not fail to compile.
    l["NroPedido"] = t("OC_CODIGO");
    l["FANTASIA"] = t("EM_FANTASIA");
    l["EMAIL"] = t("EMAIL");
    l["Razao"] = t("EM_TITULORELATORIO");
    l["Endereco"] = t("EM_ENDERECO") + QStringLiteral(", ") + t("EM_NUMERO");
    l["Cep"] = t("EM_CEP");
    l["Complemento"] = t("EM_COMPLEMENTO");
    l["FONE"] = t("EM_TELEFONE");
    l["FAX"] = t("EM_FAX");
    l["CNPJ"] = t("EM_CNPJ");
    l["INSCESTADUAL"] = t("EM_INSCESTADUAL");
    l["FoneComprador"] = t("CO_FONE");
    // One field for the whole line of place and date, such as "Santos - SP, 5 de março de 2024".
    // The date is the purchase date, not the day of printing.
    l["Cidade"] = t("EM_CIDADE") + QStringLiteral(" - ") + t("EM_ESTADO") + QStringLiteral(", ") +
                  dataPorExtenso(p.value("OC_DTACOMPRA").toDateTime());
    for (const char* c : {"FO_RAZAO", "FO_CNPJ", "FO_ENDERECO", "FO_NUMERO", "FO_COMPLEMENTO", "FO_CEP", "FO_CIDADE",
                          "FO_EST", "FO_TEL1", "FO_FAX", "CO_NUMERO", "FO_DESCRICAO", "FC_NOME", "OE_DESCRICAO"})
        l[c] = t(c);
    // Kept as a date and not as text, so that the layout can test whether it is valid and print a
    // blank when it is not.
    l["OC_DTAPREVISAO"] = p.value("OC_DTAPREVISAO").toDateTime();
    // The billing address takes its state from the UF table, reached through the address row,
    // whereas the delivery address has the state in a column of its own.
    l["ENDCOBRANCA"] = EnderecoImpresso(t("EC_ENDERECO"), t("EC_NUMERO"), t("EC_BAIRRO"), t("EC_CIDADE"), t("UF_UF"));
    l["ENDENTREGA"] =
        EnderecoImpresso(t("EG_ENDERECO"), t("EG_NUMERO"), t("EG_BAIRRO"), t("EG_CIDADE"), t("EG_ESTADO"));
    // Stored as text with four decimals, which the footer reads back through c.decimal before it
    // applies the money mask.
    for (const char* c : {"OC_VLRSUBTOTAL", "OC_VLRFRETE", "OC_VLRDESCONTO", "OC_VLRTOTAL", "OC_OUTDESPESA"})
        l[c] = decimal(p.value(c)).toString(4);
    l["OC_OBSERCACAO"] = t("OC_OBSERCACAO");
    l["OE_REGISTRO"] = inteiro(p.value("OE_REGISTRO"));
    // The name under the signature line and the key of the signature picture, set next, both come
    // from the order's US_REGISTRO, so they belong to the same user.
    l["RodaPe"] = t("US_NOME");
    l["US_REGISTRO_APROVACAO"] = inteiro(p.value("US_REGISTRO"));
    l["CECODEMP"] = t("CECODEMP");
    return l;
}

QVariant valorOuNulo(const QVariant& v)
{
    // Keeps "no value" apart from zero: a null stays null and prints as a blank through
    // valorMascarado, while a stored 0 becomes text and prints as a number.
    return v.isNull() || !v.isValid() ? QVariant() : QVariant(decimal(v).toString(4));
}

}  // namespace

QString DescricaoPreenchimento()
{
    // The 30 blanks push the asterisks to the right inside the description column, so whatever
    // prints this text must keep its leading blanks.
    return QString(30, u' ') + QStringLiteral("************");
}

QString NumeroPedidoImpresso(const QString& numero)
{
    const QString n = numero.trimmed();
    // "42" becomes "000042", and a number of six or more characters is left whole. Empty text
    // stays empty, so an order without a quotation does not show "000000".
    return n.isEmpty() || n.size() >= 6 ? n : PreencherZerosEsquerda(n, 6);
}

QString CnpjImpresso(const QString& cnpj)
{
    const QString c = cnpj.trimmed();
    // Accepts 14 characters, or 15, of which right(14) below drops the first. Any other length
    // gives empty text; that includes a number stored with its punctuation, which has 18
    // characters.
    if (c.size() != 14 && c.size() != 15)
        return {};
    return db::EditMask(QStringLiteral("99.999.999/9999-99;0;_")).shown(c.right(14));
}

QString EnderecoImpresso(const QString& rua, const QString& numero, const QString& bairro, const QString& cidade,
                         const QString& estado)
{
    QString e = rua.trimmed();
    const std::pair<const char*, QString> partes[] = {
        {", ", numero}, {" - ", bairro}, {" - ", cidade}, {" - ", estado}};
    // Each separator belongs to the part after it, so a missing part takes its separator along.
    // "Rua A", "10", no district, "Santos" and "SP" give "Rua A, 10 - Santos - SP". With all parts
    // empty the result is empty too.
    for (const auto& [separador, parte] : partes)
        if (!parte.trimmed().isEmpty())
            e += QLatin1String(separador) + parte.trimmed();
    return e;
}

QList<QVariantMap> LinhasImpressaoPedidos(const ImpressaoPedidos& imp)
{
    // The names match the :INICIAL and :FINAL of kPedidosSql. The company codes are added to this
    // same map below, so each value in the query is bound.
    QVariantMap params{{QStringLiteral("INICIAL"), imp.inicial}, {QStringLiteral("FINAL"), imp.final}};
    QString sql = kPedidosSql;
    // Only the orders of the companies the user may see.
    const users::LoggedUser::Empresas empresas = users::loggedUser().empresas();
    // A user limited to certain companies gets one placeholder per code: two codes give " and
    // OC.CECODEMP in (:EMP0,:EMP1)". A user with all companies gets no restriction.
    if (!empresas.todas) {
        QStringList marcas;
        for (int i = 0; i < empresas.codigos.size(); ++i) {
            marcas << QStringLiteral(":EMP%1").arg(i);
            params.insert(QStringLiteral("EMP%1").arg(i), empresas.codigos[i]);
        }
        // With no company at all the condition is made false, because "in ()" is not valid SQL and
        // leaving the restriction out would show every order.
        sql += marcas.isEmpty() ? QStringLiteral(" and 1 = 0")
                                : QStringLiteral(" and OC.CECODEMP in (%1)").arg(marcas.join(u','));
    }
    // Must come last, after the optional restriction. The loop below keeps this order, so the rows
    // of one order stay next to each other, as the report's group needs.
    sql += QStringLiteral(" order by OC.OC_REGISTRO");
    const QSqlDatabase db = conexaoLeitura();
    const QList<QVariantMap> pedidos = lerLinhas(db, sql, params);

    // The last purchases of the landscape layouts, by order and item.
    std::map<std::pair<int, int>, QVariantMap> ultimas;
    const bool paisagem = imp.layout != LayoutPedido::Retrato;
    // The procedure is called once for the whole range and its rows are indexed by order and item,
    // so the item loop needs no further query for them. Should a pair come twice, the later row
    // replaces the earlier.
    if (imp.layout == LayoutPedido::UltimasCompras)
        for (const QVariantMap& u :
             lerLinhas(db, QStringLiteral("select * from SP_PEDIDO_COM_ULTIMACOMPRA(:I, :F, 1)"),
                       {{QStringLiteral("I"), imp.inicial}, {QStringLiteral("F"), imp.final}}))
            ultimas[{inteiro(u.value("IT_OC_REGISTRO")), inteiro(u.value("IT_IT_CODIGO"))}] = u;

    QList<QVariantMap> linhas;
    for (const QVariantMap& p : pedidos) {
        // Built once per order; each item and filler row starts as a copy of it. Every row thus
        // carries the header and footer fields, whichever row the report reads them from.
        const QVariantMap pedido = camposDoPedido(p);
        const int oc = pedido.value("OC_REGISTRO").toInt();
        // The supplier's key goes along because the query looks up that supplier's own code for
        // each product.
        const QList<QVariantMap> itens =
            lerLinhas(db, kItensSql,
                      {{QStringLiteral("OC"), oc}, {QStringLiteral("FORNECEDOR"), inteiro(p.value("CFCODIGO"))}});
        for (const QVariantMap& i : itens) {
            QVariantMap l = pedido;
            const int item = inteiro(i.value("IT_CODIGO"));
            l["IT_CODIGO"] = item;
            l["IT_PRODUTO"] = texto(i.value("IT_PRODUTO"));
            l["IT_DESCRICAO"] = texto(i.value("IT_DESCRICAO"));
            l["OC_UNIDADE"] = texto(i.value("OC_UNIDADE"));
            l["CODPRODFOR"] = texto(i.value("PRODUTOFORN"));
            const int rq = inteiro(i.value("RQ_NUMERO"));
            // An item without a requisition reads as 0 here and prints a blank instead of
            // "000000"; requisition 57 prints as "000057".
            l["RQ_NUMERO"] = rq ? StrZero(rq, 6) : QString();
            l["IT_QUANTIDADE"] = decimal(i.value("IT_QUANTIDADE")).toString(4);
            l["IT_VLRUNITARIO"] = decimal(i.value("IT_VLRUNITARIO")).toString(4);
            l["IT_VLRTOTAL"] = decimal(i.value("IT_VLRTOTAL")).toString(4);
            // Rate and amount of the IPI may be missing, and valorOuNulo keeps them so. The rate
            // has a column of its own, while TOTALIPI is not shown per item and only feeds the
            // footer's sum.
            l["PR_ALQIPI"] = valorOuNulo(i.value("IT_ALIQIPI"));
            l["TOTALIPI"] = valorOuNulo(i.value("IT_VLRIPI"));
            if (imp.layout == LayoutPedido::CentroCusto)
                l["DE_DESCRQITEM"] = DescricaoDepartamentoItemPedido(pedido.value("CECODEMP").toInt(), oc, item);
            if (imp.layout == LayoutPedido::UltimasCompras) {
                // An item with no earlier purchase gets an empty map here, so its date is invalid
                // and its amounts are null, and the whole group of columns prints blank.
                const QVariantMap u = ultimas[{oc, item}];
                l["UC_NF_DTAEMISSAO"] = u.value("UC_NF_DTAEMISSAO").toDateTime();
                // A zero invoice number becomes null, so the column stays blank instead of showing
                // 0.
                l["UC_NF_NUMERO"] = inteiro(u.value("UC_NF_NUMERO")) ? QVariant(inteiro(u.value("UC_NF_NUMERO")))
                                                                     : QVariant();
                l["UC_FO_REDUZIDA"] = texto(u.value("UC_FO_REDUZIDA"));
                l["UC_IT_QUANTIDADE"] = valorOuNulo(u.value("UC_IT_QUANTIDADE"));
                l["UC_IT_VLRUNITARIO"] = valorOuNulo(u.value("UC_IT_VLRUNITARIO"));
            }
            linhas << l;
        }
        const int n = int(itens.size());
        // Short orders are filled up to a fixed number of rows, 21 in landscape and 31 in
        // portrait: 5 items get 16 or 26 fillers, and an order already at that number or above
        // gets none. A portrait half sheet gets exactly one filler, however many items it has. An
        // order without items therefore still yields rows and is printed.
        int preenchimento = 0;
        if (paisagem)
            preenchimento = n <= 20 ? 21 - n : 0;
        else
            preenchimento = imp.meiaFolha ? 1 : (n <= 30 ? 31 - n : 0);
        for (int k = 0; k < preenchimento; ++k) {
            // The filler keeps the order's fields, so it falls into the same group. It has no item
            // number, quantity or price, so those columns stay blank beside the asterisks.
            QVariantMap l = pedido;
            l["IT_DESCRICAO"] = DescricaoPreenchimento();
            if (imp.layout == LayoutPedido::CentroCusto)
                l["DE_DESCRQITEM"] = QStringLiteral(" ");
            linhas << l;
        }
    }
    return linhas;
}

QHash<int, QImage> AssinaturasDasLinhas(const QList<QVariantMap>& linhas)
{
    QHash<int, QImage> assinaturas;
    // Remembers every user already looked up, also those without a usable picture, which never
    // enter assinaturas and would otherwise be queried again for each of their rows.
    QSet<int> lidos;
    for (const QVariantMap& l : linhas) {
        const int us = l.value("US_REGISTRO_APROVACAO").toInt();
        // Key 0 means that the order names no user, so there is nothing to read.
        if (us == 0 || lidos.contains(us))
            continue;
        lidos.insert(us);
        const QVariant blob = lerValor(conexaoLeitura(),
                                       QStringLiteral("select US_ASSINATURA from USUARIOS where US_REGISTRO = :U"),
                                       {{QStringLiteral("U"), us}});
        QImage imagem;
        if (!blob.isNull() && blob.isValid())
            CarregarImagemBlob(blob.toByteArray(), imagem);
        // Only real pictures are stored; for a missing key the layout's value() call returns a
        // null image.
        if (!imagem.isNull())
            assinaturas.insert(us, imagem);
    }
    return assinaturas;
}

namespace {

QString mascaraCompras()
{
    // The number of decimals is the company's setting, appended to the fixed integer part of the
    // mask. A casasEntrada of "00" gives "###,###,##0.00".
    return QStringLiteral("###,###,##0.") + configuracaoEmpresa().casasEntrada;
}

// A money or quantity field through a mask; empty when the line has none.
ReportItem valorMascarado(double x, double y, double largura, const char* campo, const QString& mascara)
{
    const QString nome = QString::fromLatin1(campo);
    return ReportItem::expr(x, y,
                            [nome, mascara](const ReportContext& c) {
                                // A missing key, a null and an empty text all print as a blank,
                                // which is what filler rows rely on. A zero passes the test and is
                                // formatted like any other number.
                                const QVariant v = c.value(nome);
                                return v.isNull() || !v.isValid() || v.toString().isEmpty()
                                           ? QString()
                                           : ui::formatNumber(c.decimal(nome), mascara);
                            })
        .aligned(ReportItem::Align::Right, largura);
}

ReportItem textoDe(double x, double y, std::function<QString(const ReportContext&)> f)
{
    return ReportItem::expr(x, y, std::move(f));
}

QString moeda(const Decimal& v)
{
    return QStringLiteral("R$ ") + ui::formatNumber(v, QStringLiteral("#,0.00"));
}

}  // namespace

ui::BandedReport LayoutPedidoCompra(LayoutPedido layout, const QList<QVariantMap>& linhas, const QImage& logo,
                                    const QHash<int, QImage>& assinaturas)
{
    const bool paisagem = layout != LayoutPedido::Retrato;
    ui::BandedReport r;
    r.title = QStringLiteral("Pedido de Compra");
    // A4 at 300 units to the inch, 2480 by 3508, with the sides swapped for landscape.
    r.pageSize = paisagem ? QSizeF(3508, 2480) : QSizeF(2480, 3508);
    r.source = ui::ReportDataSource::fromRows(linhas);
    // The footer asks for this sum by the name "ipi", so the two names must stay equal.
    r.totals << ui::ReportTotal{QStringLiteral("ipi"), QStringLiteral("TOTALIPI"), {}};
    // Leaves 120 units free on each side. The usable width is 2240 in portrait and 3268 in
    // landscape, and the ruled lines run from x0 to largura + x0.
    const double largura = r.pageSize.width() - 240;
    const double x0 = 120;
    // The landscape mask has no blank after the area code. In portrait the mask serves the
    // company's and the buyer's phones, while the supplier's phone and fax print as stored.
    const QString fone = paisagem ? QStringLiteral("(9999)9999-9999;0;_") : QStringLiteral("(9999) 9999-9999;0;_");
    using Texto = std::function<QString(const ReportContext&)>;
    // Mask and field name are captured by value, since the closure is called long after this
    // helper has returned.
    const auto mascara = [](const QString& m, const QString& campo) -> Texto {
        return [m, campo](const ReportContext& c) { return db::EditMask(m).shown(c.text(campo)); };
    };
    const auto t = [](const char* campo) -> Texto {
        const QString nome = QString::fromLatin1(campo);
        return [nome](const ReportContext& c) { return c.text(nome); };
    };

    ReportBand topo(560);
    // Without a logo no picture item is added. The texts have fixed positions, so the space simply
    // stays empty.
    if (!logo.isNull())
        topo.items << ReportItem::image(QRectF(x0, 10, 400, 160), logo);
    topo.items << textoDe(x0 + 450, 60, t("FANTASIA")).setBold().size(11).aligned(ReportItem::Align::Center, 1200)
               << textoDe(x0 + 450, 110, t("EMAIL")).aligned(ReportItem::Align::Center, 1200)
               << ReportItem::label(largura - 600, 60, QStringLiteral("PEDIDO DE COMPRA")).setBold().size(11)
               << ReportItem::label(largura - 600, 120, QString::fromUtf8("Nº")).setBold()
               << textoDe(largura - 500, 120, [](const ReportContext& c) {
                      return NumeroPedidoImpresso(c.text(QStringLiteral("NroPedido")));
                  }).setBold().size(11)
               << textoDe(x0, 210, t("Razao")).setBold()
               << ReportItem::label(x0, 250, QStringLiteral("End..:")) << textoDe(x0 + 130, 250, t("Endereco"))
               << ReportItem::label(x0 + 1000, 250, QStringLiteral("Cep:"))
               << textoDe(x0 + 1080, 250, [](const ReportContext& c) { return cepImpresso(c.text("Cep")); })
               << ReportItem::label(x0 + 1350, 250, QStringLiteral("Comp.:")) << textoDe(x0 + 1460, 250, t("Complemento"))
               << ReportItem::label(x0, 290, QStringLiteral("Fone:")) << textoDe(x0 + 120, 290, mascara(fone, "FONE"))
               << ReportItem::label(x0 + 600, 290, QStringLiteral("Fax:")) << textoDe(x0 + 680, 290, mascara(fone, "FAX"))
               << ReportItem::label(x0 + 1200, 290, QStringLiteral("Fone:"))
               << textoDe(x0 + 1300, 290, mascara(fone, "FoneComprador"))
               << ReportItem::label(x0, 330, QStringLiteral("CNPJ:"))
               << textoDe(x0 + 120, 330, [](const ReportContext& c) { return CnpjImpresso(c.text("CNPJ")); })
               << ReportItem::label(x0 + 700, 330, QString::fromUtf8("Inscrição Estadual:"))
               << textoDe(x0 + 1020, 330, t("INSCESTADUAL")) << textoDe(x0, 370, t("Cidade"))
               << textoDe(x0 + 1200, 370, [](const ReportContext& c) {
                      return QString::fromUtf8("Operação Entrada: ") + c.text("OE_DESCRICAO");
                  })
               << ReportItem::line(QPointF(x0, 400), QPointF(largura + x0, 400))
               << ReportItem::label(x0, 440, QString::fromUtf8("Razão Social:")) << textoDe(x0 + 260, 440, t("FO_RAZAO"))
               << ReportItem::label(x0 + 1300, 440, QStringLiteral("CNPJ:"))
               << textoDe(x0 + 1400, 440, [](const ReportContext& c) { return CnpjImpresso(c.text("FO_CNPJ")); })
               << ReportItem::label(x0, 480, QString::fromUtf8("Endereço:")) << textoDe(x0 + 200, 480, t("FO_ENDERECO"))
               << ReportItem::label(x0 + 1000, 480, QStringLiteral("Nº.:")) << textoDe(x0 + 1080, 480, t("FO_NUMERO"))
               << ReportItem::label(x0 + 1250, 480, QStringLiteral("Comp.:"))
               << textoDe(x0 + 1360, 480, t("FO_COMPLEMENTO"))
               << ReportItem::label(x0 + 1800, 480, QStringLiteral("Cep:"))
               << textoDe(x0 + 1880, 480, [](const ReportContext& c) { return cepImpresso(c.text("FO_CEP")); })
               << ReportItem::label(x0, 520, QStringLiteral("Cidade:")) << textoDe(x0 + 140, 520, t("FO_CIDADE"))
               << ReportItem::label(x0 + 700, 520, QStringLiteral("U.F.:")) << textoDe(x0 + 790, 520, t("FO_EST"))
               << ReportItem::label(x0 + 900, 520, QStringLiteral("Telefone:"))
               << textoDe(x0 + 1060, 520, paisagem ? mascara(fone, "FO_TEL1") : t("FO_TEL1"))
               << ReportItem::label(x0 + 1400, 520, QStringLiteral("Fax:"))
               << textoDe(x0 + 1480, 520, paisagem ? mascara(fone, "FO_FAX") : t("FO_FAX"))
               << ReportItem::label(x0 + 1800, 520, QString::fromUtf8("Cotação:"))
               << textoDe(x0 + 1950, 520, [](const ReportContext& c) {
                      return NumeroPedidoImpresso(c.text(QStringLiteral("CO_NUMERO")));
                  });
    ReportBand condicoes(170);
    condicoes.items << ReportItem::label(x0, 40, QStringLiteral("Cond Pagamento:"))
                    << textoDe(x0 + 320, 40, t("FO_DESCRICAO")) << ReportItem::label(x0 + 900, 40, QStringLiteral("Vendedor:"))
                    << textoDe(x0 + 1090, 40, t("FC_NOME")) << ReportItem::label(x0 + 1600, 40, QStringLiteral("Entrega:"))
                    << textoDe(x0 + 1780, 40,
                               [](const ReportContext& c) {
                                   const QDateTime d = c.value(QStringLiteral("OC_DTAPREVISAO")).toDateTime();
                                   return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
                               })
                    << ReportItem::label(x0, 80, QString::fromUtf8("Local Cobrança:"))
                    << textoDe(x0 + 320, 80, t("ENDCOBRANCA")) << ReportItem::label(x0, 120, QStringLiteral("Local Entrega:"))
                    << textoDe(x0 + 320, 120, t("ENDENTREGA"))
                    << ReportItem::line(QPointF(x0, 150), QPointF(largura + x0, 150));

    // The columns: x of each, by layout.
    struct Coluna {
        const char* titulo;
        // The key of the value in the row, as LinhasImpressaoPedidos wrote it. It also selects the
        // special cases for price heading, rate mask, date and description.
        const char* campo;
        // The width matters only for numbers, which are right-aligned inside it; a text column
        // starts at x and is not cut here, so the next column must start far enough away.
        double x, largura;
        // True for a number that goes through a mask, false for text, codes and dates.
        bool valor;
    };
    QList<Coluna> colunas{{"Item", "IT_CODIGO", x0, 90, false},
                          {"Interno", "IT_PRODUTO", x0 + 110, 230, false},
                          {"Fornecedor", "CODPRODFOR", x0 + 350, 230, false},
                          {"Nº Req.", "RQ_NUMERO", x0 + 590, 140, false}};
    // x is the running left edge of the next column. The four columns above end at x0 + 730, which
    // leaves a gap of 10.
    double x = x0 + 740;
    if (layout == LayoutPedido::CentroCusto) {
        // Takes 330 units and a gap of 10, pushing the description and all that follows to the
        // right by 340.
        colunas << Coluna{"Centro de Custo", "DE_DESCRQITEM", x, 330, false};
        x += 340;
    }
    // The widths are fitted to the page. In portrait the description ends at x0 + 1380, and the
    // columns after it bring the IPI to x0 + 2130, 110 wide, which ends at x0 + 2240, exactly the
    // usable width. Any column widened here must be paid for by another.
    const double descricao = layout == LayoutPedido::CentroCusto ? 900 : (paisagem ? 620 : 640);
    colunas << Coluna{"Descrição dos Produtos / Serviços", "IT_DESCRICAO", x, descricao, false};
    x += descricao + 10;
    colunas << Coluna{"Und", "OC_UNIDADE", x, 80, false};
    x += 90;
    colunas << Coluna{paisagem ? "Quantidade" : "Qtde", "IT_QUANTIDADE", x, 200, true}
            << Coluna{"Unitário", "IT_VLRUNITARIO", x + 210, 200, true}
            << Coluna{"Total", "IT_VLRTOTAL", x + 420, 220, true} << Coluna{"IPI", "PR_ALQIPI", x + 650, 110, true};
    // Steps past the IPI column, which ends 760 units on, plus a gap of 10. The block of the last
    // purchase starts here, and x must keep this value because the block's heading uses it below.
    x += 770;
    if (layout == LayoutPedido::UltimasCompras)
        colunas << Coluna{"Emissão", "UC_NF_DTAEMISSAO", x, 170, false} << Coluna{"N.Fiscal", "UC_NF_NUMERO", x + 180, 140, false}
                << Coluna{"Condição Pagamento", "UC_FO_REDUZIDA", x + 330, 300, false}
                << Coluna{"Quantidade", "UC_IT_QUANTIDADE", x + 660, 170, true}
                << Coluna{"Vlr. Unitário", "UC_IT_VLRUNITARIO", x + 850, 180, true};
    // The cost-centre layout spreads its columns over the wider page.
    if (layout == LayoutPedido::CentroCusto)
        for (Coluna& c : colunas) {
            // Scaled from the left margin, so the first column does not move. The IPI column goes
            // from x0 + 2730 to x0 + 3003 and, 121 wide, ends at x0 + 3124, inside the usable
            // 3268.
            c.x = x0 + (c.x - x0) * 1.1;
            c.largura *= 1.1;
        }
    ReportBand titulos(110);
    titulos.items << ReportItem::label(x0 + 100, 40, QString::fromUtf8("Código do Produto")).setBold();
    // Titles and item cells are made from the same list, after the scaling, so they stay in line
    // in each layout.
    for (const Coluna& c : colunas) {
        titulos.items << ReportItem::label(c.x, 90, QString::fromUtf8(c.titulo)).setBold().size(7);
        // The heading above the prices is attached by field name and not by a fixed x, because the
        // position of this column differs between the layouts.
        if (QLatin1String(c.campo) == QLatin1String("IT_VLRUNITARIO"))
            titulos.items << ReportItem::label(c.x, 40, QString::fromUtf8("Preço R$")).setBold();
    }
    if (layout == LayoutPedido::UltimasCompras)
        titulos.items << ReportItem::label(x, 40, QString::fromUtf8("Última compra")).setBold();
    titulos.items << ReportItem::line(QPointF(x0, 105), QPointF(largura + x0, 105));

    // With its 21 rows a filled landscape order takes 560 + 170 + 110 for the header, 21 x 36 =
    // 756 for the rows and 500 for the footer, 2096 of the 2480 units of page height. A change of
    // these heights, or of the row counts in LinhasImpressaoPedidos, has to keep that sum within
    // the page.
    ReportBand detalhe(paisagem ? 36 : 42);
    const QString mc = mascaraCompras();
    for (const Coluna& c : colunas) {
        const QString nome = QString::fromLatin1(c.campo);
        if (c.valor) {
            // The IPI rate keeps two decimals whatever the company has configured; quantities and
            // prices follow the purchasing mask.
            const bool taxa = nome == QLatin1String("PR_ALQIPI");
            detalhe.items << valorMascarado(c.x, 32, c.largura, c.campo, taxa ? QStringLiteral("#0.00") : mc);
        } else if (nome == QLatin1String("UC_NF_DTAEMISSAO")) {
            detalhe.items << textoDe(c.x, 32, [nome](const ReportContext& ctx) {
                const QDateTime d = ctx.value(nome).toDateTime();
                return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
            });
        } else if (nome == QLatin1String("IT_DESCRICAO")) {
            // Read through value() and toString(), which hand the text on as stored, so the
            // leading blanks of a filler row are kept.
            detalhe.items << textoDe(c.x, 32, [nome](const ReportContext& ctx) { return ctx.value(nome).toString(); });
        } else {
            detalhe.items << textoDe(c.x, 32, [nome](const ReportContext& ctx) { return ctx.text(nome); });
        }
    }

    ui::ReportGroup pedido;
    pedido.name = QStringLiteral("pedido");
    // A change of this field ends one order and starts the next, so the rows must arrive with each
    // order's lines together.
    pedido.field = QStringLiteral("OC_REGISTRO");
    // Each order asks for a new page except in the cost-centre layout, where orders may follow one
    // another on the same page.
    pedido.newPageBefore = layout != LayoutPedido::CentroCusto;
    pedido.keepWithDetail = true;
    pedido.reprintHeaderOnNewPage = true;
    // The three bands make up the header that is repeated when an order runs on to another page,
    // so the column titles are repeated with it. They are appended as copies and must be complete
    // by now.
    pedido.header << topo << condicoes << titulos;

    ReportBand rodape(500);
    rodape.items << ReportItem::line(QPointF(x0, 10), QPointF(largura + x0, 10))
                 << ReportItem::label(x0, 50, QString::fromUtf8("Observações")).setBold()
                 << textoDe(x0, 90, t("OC_OBSERCACAO"));
    // The labels start here and the values 350 units further on, 340 wide, so the numbers end 10
    // units short of largura.
    const double xv = largura - 700;
    const struct {
        const char* rotulo;
        std::function<QString(const ReportContext&)> valor;
    } totais[] = {
        {"Sub-Total", [](const ReportContext& c) { return moeda(c.decimal("OC_VLRSUBTOTAL")); }},
        {"IPI",
         [](const ReportContext& c) { return ui::formatNumber(c.sum(QStringLiteral("ipi")), "#,###,##0.00"); }},
        {"Encargos Financeiros", {}},
        {"Outras Despesas", [](const ReportContext& c) { return ui::formatNumber(c.decimal("OC_OUTDESPESA"), "#,0.00"); }},
        {"Frete", [](const ReportContext& c) { return moeda(c.decimal("OC_VLRFRETE")); }},
        {"Desconto", [](const ReportContext& c) { return moeda(c.decimal("OC_VLRDESCONTO")); }},
        {"Total", [](const ReportContext& c) { return moeda(c.decimal("OC_VLRTOTAL")); }},
    };
    double y = 50;
    for (const auto& tot : totais) {
        rodape.items << ReportItem::label(xv, y, QString::fromUtf8(tot.rotulo));
        // An entry without a function prints its label alone. The test is needed because calling
        // an empty std::function throws std::bad_function_call.
        if (tot.valor)
            rodape.items << textoDe(xv + 350, y, tot.valor).aligned(ReportItem::Align::Right, 340);
        // Seven totals 40 units apart run from 50 to 290 and so stay above the signature lines at
        // 400.
        y += 40;
    }
    const double yAssinatura = 400;
    rodape.items << ReportItem::line(QPointF(x0 + 100, yAssinatura), QPointF(x0 + 900, yAssinatura))
                 << textoDe(x0 + 100, yAssinatura + 40, t("RodaPe")).aligned(ReportItem::Align::Center, 800)
                 << ReportItem::line(QPointF(largura - 900, yAssinatura), QPointF(largura - 100, yAssinatura))
                 << textoDe(largura - 900, yAssinatura + 40, t("FO_RAZAO")).aligned(ReportItem::Align::Center, 800);
    if (paisagem)
        rodape.items << ReportItem::label(x0 + 100, yAssinatura + 80, QString::fromUtf8("Autorização"))
                            .aligned(ReportItem::Align::Center, 800);
    // The position is computed and not written as a constant, because landscape has just added one
    // more label before it. The append must follow directly.
    const int indiceAssinatura = int(rodape.items.size());
    rodape.items << ReportItem::image(QRectF(x0 + 300, yAssinatura - 140, 400, 130), QImage());
    // The picture item is appended empty and filled for each order from its own user. An order
    // whose user has no signature gets a null image, which also clears the one left by the order
    // before. The hash is captured by value, so the caller's copy need not live on.
    rodape.beforePrint = [assinaturas, indiceAssinatura](ReportBand& b, const ReportContext& c) {
        b.items[indiceAssinatura].picture = assinaturas.value(c.value(QStringLiteral("US_REGISTRO_APROVACAO")).toInt());
        return true;
    };
    // Appended as a copy, so the hook above has to be set before this line.
    pedido.footer << rodape;
    r.groups << pedido;
    r.detail << detalhe;
    return r;
}

}  // namespace kv::purchasing
