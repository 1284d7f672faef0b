#include "sales/RentalPrint.h"

#include "common/DocumentNumbers.h"
#include "sales/OrderReads.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QLocale>

namespace kv::sales {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const char* const kMascaraLocacao = "###,###,##0.00";

QString dataHora(const OrderRow& r, const char* c)
{
    const QVariant v = r.value(QString::fromLatin1(c));
    return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// A long clause on several lines, broken between words.
QStringList quebrar(const QString& texto, int largura)
{
    QStringList out;
    QString linha;
    for (const QString& palavra : texto.split(QLatin1Char(' '))) {
        if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > largura) {
            out << linha;
            linha = QStringLiteral("  ");
        }
        linha += (linha.isEmpty() || linha == QLatin1String("  ") ? QString() : QStringLiteral(" ")) + palavra;
    }
    out << linha;
    return out;
}

QImage imagem(const QVariant& v)
{
    QImage i;
    const QByteArray b = v.toByteArray();
    if (!b.isEmpty())
        i.loadFromData(b, "JPEG");
    return i;
}

}  // namespace

QString descontoDaLocacao(const Decimal& totalDescontos, const Decimal& subtotal, const Decimal& totalNF)
{
    if (totalDescontos.sign() > 0)
        return ui::formatNumber(totalDescontos, QString::fromLatin1(kMascaraLocacao));
    const Decimal diferenca = subtotal - totalNF;
    if (diferenca.sign() > 0)
        return ui::formatNumber(diferenca, QString::fromLatin1(kMascaraLocacao));
    return QStringLiteral("0");
}

QString clausulaEquipamentos(const QString& fantasia, const QString& razao)
{
    QString nome = fantasia.trimmed();
    if (nome.isEmpty())
        nome = razao.trimmed().section(QLatin1Char(' '), 0, 0);
    if (nome.isEmpty())
        nome = QStringLiteral("LOCADORA");
    return QStringLiteral("• A ") + nome +
           QStringLiteral(" reserva-se no direito de enviar equipamentos com características  iguais  ou superiores "
                          "que as descritas.");
}

QString localDeEntrega(const QString& rua, const QString& numero, const QString& complemento,
                       const QString& bairro, const QString& cidade, const QString& estado)
{
    QString s = rua.trimmed();
    auto parte = [&](const char* sep, const QString& v) {
        if (!v.trimmed().isEmpty())
            s += QString::fromLatin1(sep) + v.trimmed();
    };
    parte(",", numero);
    parte(" - ", complemento);
    parte(" - ", bairro);
    parte(" - ", cidade);
    parte("/", estado);
    return s;
}

QStringList clausulasLocacao(const QString& equipamentos)
{
    return {
        QStringLiteral("• Entrega, instalação e retirada por nossa conta na capital (grande São Paulo sob consulta)."),
        QStringLiteral("• A proposta será prorrogada automaticamente caso os equipamentos não sejam devolvidos nas "
                       "datas e/ou horários mencionados na proposta."),
        QStringLiteral("• O aviso de cancelamento do aluguel deverá ser feito com o prazo mínimo de 24 horas de "
                       "antecedência. caso contrário será cobrado o valor de 100% do total da proposta."),
        QStringLiteral("• Trabalhamos com descontos progressivos conforme volume de equipamentos e período "
                       "ininterrupto."),
        QStringLiteral("• Em caso de primeira locação favor enviar ficha cadastral + referências bancárias e "
                       "comerciais por fax ou e-mail."),
        equipamentos,
        QStringLiteral("• A complexidade da instalação poderá alterar o valor da proposta."),
        QStringLiteral("• Caso a instalação não possa ser feita nas datas e horários combinados, por motivo que não "
                       "sejam de nossa responsabilidade, será cobrado R$  45,00 por hora de espera e 2ª visita de "
                       "instalação em caso de retorno."),
        QStringLiteral("• Inclusos serviços técnicos de instalação, suporte para defeitos ou mau funcionamento no "
                       "hardwere, ou sua substituição (se necessário). Não oferecemos serviços de instalação ou "
                       "suporte técnico de softwere além dos descritos na proposta."),
        QStringLiteral("• O locatário declara-se total expressamente responsável por qualquer dano causado ao(s) "
                       "equipamento(s), em sua aparência e/ou funcionamento no decorrer do período de sua locação, "
                       "ficando V.Sas obrigados a arcar com os custos de reparos."),
        QStringLiteral("• O locatário também é responsável pela guarda e segurança total do(s) equipamento(s) desde "
                       "a instalação até a retirada, implicando em ressarcimento de valor equivalente a "
                       "equipamento(s) novo(s), idêntico(s) ao(s) original(ais), em caso de dano ou roubo."),
        QStringLiteral("• Cabos de sinais de TV ou de Aparelhos de TVa cabo são de responsabilidade do cantratante, "
                       "assim, como, linhas telefonicas ou pontos Internet para aplicação de tecnoologia Wireless."),
    };
}

ui::ReportDocument imprimirLocacao(const OrderPrintSettings& settings)
{
    OrderPrintSettings s = settings;
    s.locacao = true;
    const OrderRow p = pedidoImpresso(s);
    const OrderRow em = primeiraDe(QStringLiteral("select * from EMPRESAS where CECODEMP = :K"), s.empresa);
    const OrderRow cl = primeiraDe(QStringLiteral("select * from CLIENTES where CFCODIGO = :K"), p.value("CFCODIGO"));
    const OrderRow fo =
        primeiraDe(QStringLiteral("select FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :K"), p.value("FO_REGISTRO"));
    const OrderRow ve = primeiraDe(
        QStringLiteral("select VE_DESCRICAO, VE_DEPARTAMENTO, VE_ASSINATURA from VENDEDORES where VE_REGISTRO = :K"),
        p.value("VE_REGISTRO"));
    const OrderRow ee = primeiraDe(
        QStringLiteral("select first 1 * from CLI_EDENTREGA where CFCODIGO = :K order by CG_REGISTRO"), p.value("CFCODIGO"));
    const OrderRow cc = primeiraDe(
        QStringLiteral("select first 1 CC_NOME, CC_TEL, CC_RAMAL, CC_EMAIL from CLICONTATOS where CFCODIGO = :K "
                       "order by CC_REGISTRO"),
        p.value("CFCODIGO"));
    const QList<OrderRow> itens =
        p.isEmpty() ? QList<OrderRow>()
                    : readRows(QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = :K order by IT_NUMERO"),
                               {{QStringLiteral("K"), p.value("PV_REGISTRO")}});

    Decimal totalDescontos;
    for (const OrderRow& i : itens)
        totalDescontos += decimalOf(i, QStringLiteral("IT_VLRDESCONTO"));
    QList<QVariantMap> linhas;
    for (const OrderPrintLine& l : linhasDoPedido(itens, s))
        linhas << QVariantMap{{QStringLiteral("Produto"), l.produto},     {QStringLiteral("Descricao"), l.descricao},
                              {QStringLiteral("Quantidade"), l.quantidade}, {QStringLiteral("Unitario"), l.unitario},
                              {QStringLiteral("ValorDesconto"), l.desconto}, {QStringLiteral("Total"), l.total}};

    const bool orcamento = trimmedText(p, "PV_TIPO") == QLatin1String("OR");
    const QString numero =
        p.isEmpty() ? QString() : QStringLiteral("%1").arg(integerOf(p, QStringLiteral("PV_NUMERO")), 6, 10, QLatin1Char('0'));
    const QString configurado = (orcamento ? s.tituloOrcamento : s.tituloPedido).trimmed();
    const QString titulo = !configurado.isEmpty() ? configurado + QStringLiteral(" Nº ") + numero
                           : orcamento            ? QStringLiteral("Orçamento Nº ") + numero
                                                  : QStringLiteral("Pedido Nº ") + numero;
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QDate emissao = p.value(QStringLiteral("PV_DTAEMISSAO")).toDate();
    QString contato;
    if (!cc.isEmpty()) {
        contato = trimmedText(cc, "CC_NOME");
        if (!trimmedText(cc, "CC_TEL").isEmpty())
            contato += QStringLiteral(" - Fone : ") + FormatarTelefone(trimmedText(cc, "CC_TEL"));
        if (!trimmedText(cc, "CC_RAMAL").isEmpty())
            contato += QStringLiteral(" - Ramal: ") + trimmedText(cc, "CC_RAMAL");
        if (!trimmedText(cc, "CC_EMAIL").isEmpty())
            contato += QStringLiteral(" - e-Mail: ") + trimmedText(cc, "CC_EMAIL");
    }
    const QString local =
        !ee.isEmpty() ? localDeEntrega(trimmedText(ee, "CG_ENDERECO"), trimmedText(ee, "CG_NUMERO"),
                                       trimmedText(ee, "CG_COMPLEMENTO"), trimmedText(ee, "CG_BAIRRO"),
                                       trimmedText(ee, "CG_CIDADE"), trimmedText(ee, "CG_ESTADO"))
                      : localDeEntrega(trimmedText(cl, "CL_ENDERECO"), trimmedText(cl, "CL_NUMERO"),
                                       trimmedText(cl, "CL_COMPLEMENTO"), trimmedText(cl, "CL_BAIRRO"),
                                       trimmedText(cl, "CL_CIDADE"), trimmedText(cl, "CL_EST"));
    const bool juridica = trimmedText(cl, "CL_TIPO") == QLatin1String("1");

    ui::BandedReport r;
    r.title = QStringLiteral("Locação de Equipamentos");
    r.pageSize = QSizeF(2550, 3300);
    r.topMargin = 100;
    r.bottomMargin = 100;
    r.pointSize = 8;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    ReportBand h(720);
    const QImage banner = imagem(em.value(QStringLiteral("EM_BANNER")));
    if (!banner.isNull())
        h.items << ReportItem::image(QRectF(100, 0, 2350, 220), banner);
    h.items << ReportItem::label(100, 280, titulo).size(14).setBold()
            << ReportItem::label(1500, 280,
                                 trimmedText(em, "EM_CIDADE") + QStringLiteral(", ") +
                                     (emissao.isValid() ? QStringLiteral("%1 de %2 de %3")
                                                              .arg(emissao.day())
                                                              .arg(br.monthName(emissao.month()))
                                                              .arg(emissao.year())
                                                        : QString()))
            << ReportItem::label(100, 340, QStringLiteral("Dados Principais")).setBold()
            << ReportItem::label(100, 380, QStringLiteral("Empresa: ") + trimmedText(cl, "CL_RAZAO"))
            << ReportItem::label(100, 420, QStringLiteral("Contato: ") + contato)
            << ReportItem::label(100, 460, QStringLiteral("Cidade : ") + trimmedText(cl, "CL_CIDADE"))
            << ReportItem::label(900, 460, QStringLiteral("Bairro : ") + trimmedText(cl, "CL_BAIRRO"))
            << ReportItem::label(1700, 460, QStringLiteral("Estado : ") + trimmedText(cl, "CL_EST"))
            << ReportItem::label(100, 500, QStringLiteral("Endereço: ") + trimmedText(cl, "CL_ENDERECO"))
            << ReportItem::label(1100, 500, QStringLiteral("Nº : ") + trimmedText(cl, "CL_NUMERO"))
            << ReportItem::label(1400, 500, QStringLiteral("Compl. : ") + trimmedText(cl, "CL_COMPLEMENTO"))
            << ReportItem::label(1900, 500, QStringLiteral("Cep : ") + trimmedText(cl, "CL_CEP"))
            << ReportItem::label(100, 540,
                                 QStringLiteral("Telefone: ") +
                                     (juridica ? trimmedText(cl, "CL_TEL1") : trimmedText(cl, "CL_TELRES1")))
            << ReportItem::label(900, 540, QStringLiteral("Fax : ") + trimmedText(cl, "CL_FAX"))
            << ReportItem::label(1400, 540,
                                 QStringLiteral("Condição de Pagamento : ") + trimmedText(fo, "FO_DESCRICAO"))
            << ReportItem::label(100, 610, QStringLiteral("Relação de Equipamentos")).setBold()
            << ReportItem::rect(QRectF(80, 640, 2390, 60))
            << ReportItem::label(100, 680, QStringLiteral("Produto")).setBold()
            << ReportItem::label(400, 680, QStringLiteral("Descrição")).setBold()
            << ReportItem::label(1350, 680, QStringLiteral("Quant."))
                   .setBold()
                   .aligned(ReportItem::Align::Right, 200)
            << ReportItem::label(1600, 680, QStringLiteral("Valor Diária"))
                   .setBold()
                   .aligned(ReportItem::Align::Right, 280)
            << ReportItem::label(1900, 680, QStringLiteral("Desconto"))
                   .setBold()
                   .aligned(ReportItem::Align::Right, 250)
            << ReportItem::label(2150, 680, QStringLiteral("Total Diária"))
                   .setBold()
                   .aligned(ReportItem::Align::Right, 300);
    r.pageHeader << h;

    ReportBand d(60);
    d.items << ReportItem::field(100, 40, QStringLiteral("Produto")) << ReportItem::field(400, 40, QStringLiteral("Descricao"))
            << ReportItem::field(1350, 40, QStringLiteral("Quantidade")).aligned(ReportItem::Align::Right, 200)
            << ReportItem::field(1600, 40, QStringLiteral("Unitario")).aligned(ReportItem::Align::Right, 280)
            << ReportItem::field(1900, 40, QStringLiteral("ValorDesconto")).aligned(ReportItem::Align::Right, 250)
            << ReportItem::field(2150, 40, QStringLiteral("Total")).aligned(ReportItem::Align::Right, 300)
            << ReportItem::line(QPointF(80, 60), QPointF(2470, 60));
    r.detail << d;

    const Decimal sub = decimalOf(p, QStringLiteral("PV_VLRSUBTOTAL"));
    const Decimal totalNf = decimalOf(p, QStringLiteral("PV_VLRTOTALNF"));
    const Decimal diferenca = sub - totalNf;
    const QString m = QString::fromLatin1(kMascaraLocacao);
    ReportBand f(1580);
    f.items << ReportItem::label(1400, 40, QStringLiteral("Valor Total:")).setBold()
            << ReportItem::label(1900, 40, descontoDaLocacao(totalDescontos, sub, totalNf))
                   .aligned(ReportItem::Align::Right, 250)
            << ReportItem::label(2150, 40, s.imprimirTotais ? ui::formatNumber(sub, m) : QString())
                   .aligned(ReportItem::Align::Right, 300);
    if (diferenca.sign() > 0)
        f.items << ReportItem::label(1400, 80, QStringLiteral("Valor com Desconto:")).setBold();
    if (!diferenca.isZero() && s.imprimirTotais)
        f.items << ReportItem::label(2150, 80, ui::formatNumber(totalNf, m)).aligned(ReportItem::Align::Right, 300);
    const std::pair<const char*, QString> condicoes[] = {
        {"Data / Hora da montagem.......: ", dataHora(p, "PV_DTHR_MONTAGEM")},
        {"Data / Hora da Desmontagem: ", dataHora(p, "PV_DTHR_DESMONTAGEM")},
        {"Data de Início da Locação......: ", dataHora(p, "PV_DTHR_INICIO")},
        {"Data de Término da Locação.: ", dataHora(p, "PV_DTHR_TERMINO")},
        {"Quantidade de Diárias...........: ", p.isEmpty() ? QString() : trimmedText(p, "PV_QTDE_DIARIAS")},
        {"Validade da Proposta............: ",
         p.value(QStringLiteral("PV_DTASAIDA")).toDate().toString(QStringLiteral("dd/MM/yyyy"))},
        {"Local de entrega / Retirada: ", local},
        {"Local do Evento...................: ", trimmedText(p, "PV_LOCAL_EVENTO")},
    };
    f.items << ReportItem::label(100, 140, QStringLiteral("Condições Comerciais")).setBold();
    double y = 180;
    for (const auto& [rotulo, valor] : condicoes) {
        f.items << ReportItem::label(100, y, QString::fromUtf8(rotulo) + valor);
        y += 36;
    }
    f.items << ReportItem::label(100, y + 20, QStringLiteral("OBSERVAÇÕES:")).setBold();
    y += 60;
    QStringList quebradas;
    for (const QString& c :
         clausulasLocacao(clausulaEquipamentos(trimmedText(em, "EM_FANTASIA"), trimmedText(em, "EM_RAZAO"))))
        quebradas << quebrar(c, 150);
    f.items << ReportItem::label(100, y, quebradas.join(QLatin1Char('\n'))).size(6.5);
    const QImage assinatura = imagem(ve.value(QStringLiteral("VE_ASSINATURA")));
    const double ya = 1450;
    if (!assinatura.isNull())
        f.items << ReportItem::image(QRectF(100, ya - 150, 600, 140), assinatura);
    QString vendedor = trimmedText(ve, "VE_DESCRICAO");
    if (!trimmedText(ve, "VE_DEPARTAMENTO").isEmpty())
        vendedor += QStringLiteral(" - ") + trimmedText(ve, "VE_DEPARTAMENTO");
    f.items << ReportItem::line(QPointF(100, ya), QPointF(800, ya)) << ReportItem::label(100, ya + 40, vendedor)
            << ReportItem::line(QPointF(1300, ya), QPointF(2000, ya))
            << ReportItem::label(1300, ya + 40, trimmedText(cl, "CL_RAZAO"));
    r.pageFooter << f;
    return r.render();
}

}  // namespace kv::sales
