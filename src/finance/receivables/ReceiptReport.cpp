#include "finance/receivables/ReceiptReport.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/titles/ReceiptAmounts.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::finance::receivables::ReceiptReport {

namespace {

using Item = ui::ReportItem;
const QString kMoeda = QStringLiteral("###,###,##0.00");

// The bound list of the titles: ":T0, :T1, ...".
QString marcadores(const QList<int>& titulos, QVariantMap& valores)
{
    QStringList m;
    for (int t : titulos) {
        const QString nome = QStringLiteral("T%1").arg(m.size());
        m << QLatin1Char(':') + nome;
        valores.insert(nome, t);
    }
    return m.join(QStringLiteral(", "));
}

Decimal dinheiro(const QVariant& v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString());
}

}  // namespace

QString documentoCliente(const QString& tipo, const QString& cnpj, const QString& cpf)
{
    if (tipo.trimmed() == QLatin1String("2"))
        return QStringLiteral("CPF ") + FormatarCpf(cpf);
    return QStringLiteral("CNPJ ") + FormatarCnpjCpf(cnpj);
}

QString textoRecibo(const QString& nome, const QString& documento, const Decimal& total,
                    const QString& observacao)
{
    QString t = QStringLiteral("Recebemos de <<NOME DO CLIENTE>>, <<CNPJ OU CPF>>, a importância supra de "
                               "<<VALOR EXTENSO>>, ") +
                observacao;
    t = SubstituirTexto(QStringLiteral("<<CNPJ OU CPF>>"), documento, t);
    t = SubstituirTexto(QStringLiteral("<<NOME DO CLIENTE>>"), nome, t);
    t = SubstituirTexto(QStringLiteral("<<VALOR EXTENSO>>"),
                        QLatin1Char('(') + ValorPorExtenso(total).trimmed() + QLatin1Char(')'), t);
    return SubstituirTexto(QStringLiteral("<<REFERENCIA>>"), QString(), t);
}

QString localEData(const QString& localidade, const QDate& data)
{
    return localidade + QStringLiteral(", ") + QString::number(data.day()) + QStringLiteral(" de ") +
           NomeDoMes(data.month()).toUpper() + QStringLiteral(" de ") + data.toString(QStringLiteral("yyyy"));
}

QStringList quebrarLinhas(const QString& texto, int largura)
{
    QStringList linhas;
    QString atual;
    for (const QString& palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!atual.isEmpty() && atual.size() + 1 + palavra.size() > largura) {
            linhas << atual;
            atual.clear();
        }
        atual += (atual.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
    }
    if (!atual.isEmpty())
        linhas << atual;
    return linhas;
}

ui::ReportDocument recibos(const ReceiptReportInput& e)
{
    QVariantMap valores;
    const QString lista = marcadores(e.titulos, valores);
    if (lista.isEmpty())
        return {};
    // The client's total for the heading of each receipt.
    QHash<int, Decimal> totais;
    {
        QSqlQuery q = executarTitulos(QStringLiteral("select T.CFCODIGO, sum(") +
                                          titles::valorPagoSql(QStringLiteral("T")) +
                                          QStringLiteral(") from CLITITULOS T where T.TI_REGISTRO in (") +
                                          lista + QStringLiteral(") group by T.CFCODIGO"),
                                      valores);
        while (db::nextRow(q))
            totais.insert(q.value(0).toInt(), dinheiro(q.value(1)));
    }
    QVariantMap empresa;
    {
        QSqlQuery q = executarTitulos(QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                                      {{QStringLiteral("E"), e.empresaCabecalho}});
        if (db::nextRow(q))
            for (int i = 0; i < q.record().count(); ++i)
                empresa.insert(q.record().fieldName(i).toUpper(), q.value(i));
    }
    auto emp = [&empresa](const char* c) {
        return empresa.value(QString::fromLatin1(c)).toString().trimmed();
    };

    // Each client's titles together, by due date: one receipt a client.
    auto dados = std::make_shared<db::DataSet>();
    dados->setSql(QStringLiteral("select v.*, c.CL_TIPO, ") + titles::valorPagoSql(QStringLiteral("v")) +
                  QStringLiteral(" as VALOR_PAGO from VW_TITULOSCLIENTES v "
                                 "inner join CLIENTES c on c.CFCODIGO = v.CFCODIGO "
                                 "where v.TI_REGISTRO in (") +
                  lista + QStringLiteral(") order by v.CFCODIGO, v.TI_DTAVENCIMENTO, v.TI_REGISTRO"));
    for (auto it = valores.begin(); it != valores.end(); ++it)
        dados->setParam(it.key(), it.value());
    dados->open();

    ui::BandedReport r;
    r.title = QStringLiteral("Recibos Conta a Receber");
    r.pageSize = QSizeF(8.5 * 300, 11 * 300);  // Letter
    r.pointSize = 9;
    r.source = ui::ReportDataSource::fromDataSet(*dados);

    const QString cep = emp("EM_CEP");
    const QString cnpjEmpresa = emp("EM_CNPJ");
    const QString ie = emp("EM_INSCESTADUAL");
    ui::ReportBand cabecalho(560);
    cabecalho.items << Item::label(150, 60, emp("EM_RAZAO")).setBold().size(12)
                    << Item::label(150, 110,
                                   emp("EM_ENDERECO") + QStringLiteral(", ") + emp("EM_NUMERO") +
                                       QStringLiteral(" - ") + emp("EM_BAIRRO") + QStringLiteral(" - ") +
                                       emp("EM_CIDADE") + QStringLiteral(" - ") + emp("EM_ESTADO"))
                    << Item::label(150, 150,
                                   QStringLiteral("Cep: ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3) +
                                       QStringLiteral(" - Fone: ") + FormatarTelefone(emp("EM_TELEFONE")) +
                                       QStringLiteral(" Fax: ") + FormatarTelefone(emp("EM_FAX")))
                    << Item::label(150, 190,
                                   QStringLiteral("CNPJ: ") + FormatarCnpjCpf(cnpjEmpresa.right(14)) +
                                       QStringLiteral("   IE: ") + ie.mid(0, 3) + QLatin1Char('.') +
                                       ie.mid(3, 3) + QLatin1Char('.') + ie.mid(6, 3) + QLatin1Char('.') +
                                       ie.mid(9, 3))
                    << Item::label(1100, 300, QStringLiteral("Recibo")).setBold().size(14)
                    << Item::label(1700, 390, QStringLiteral("Valor R$")).setBold()
                    << Item::expr(1950, 390,
                                  [totais](const ui::ReportContext& c) {
                                      return ui::formatNumber(
                                          totais.value(c.value(QStringLiteral("CFCODIGO")).toInt()), kMoeda);
                                  })
                           .setBold()
                    << Item::rect(QRectF(150, 450, 2250, 80));
    const QList<std::pair<double, QString>> colunas{
        {180, QStringLiteral("Documento")}, {560, QStringLiteral("Vencimento")},
        {900, QStringLiteral("Valor")},     {1200, QStringLiteral("Juros")},
        {1500, QStringLiteral("Multa")},    {1800, QStringLiteral("Desconto")},
        {2150, QStringLiteral("Total")}};
    for (const auto& [x, t] : colunas)
        cabecalho.items << Item::label(x, 505, t).setBold();
    r.pageHeader << cabecalho;

    ui::ReportGroup cliente;
    cliente.name = QStringLiteral("cliente");
    cliente.field = QStringLiteral("CFCODIGO");
    cliente.newPageBefore = true;

    auto direita = [](double x, const char* campo) {
        return Item::field(x, 40, QString::fromLatin1(campo))
            .withMask(kMoeda)
            .aligned(Item::Align::Right, 280);
    };
    ui::ReportBand linha(50);
    linha.items << Item::field(150, 40, QStringLiteral("TI_DUPLICATA")).aligned(Item::Align::Center, 360)
                << Item::field(560, 40, QStringLiteral("TI_DTAVENCIMENTO"))
                << Item::expr(820, 40,
                              [](const ui::ReportContext& c) {
                                  return ui::formatNumber(
                                      titles::valorSemEncargos(c.decimal(QStringLiteral("VALOR_PAGO")),
                                                               c.decimal(QStringLiteral("TI_VLRJUROS")),
                                                               c.decimal(QStringLiteral("TI_VLRMULTA")),
                                                               c.decimal(QStringLiteral("TI_VLRDESCONTO"))),
                                      kMoeda);
                              })
                       .aligned(Item::Align::Right, 280)
                << direita(1120, "TI_VLRJUROS") << direita(1420, "TI_VLRMULTA")
                << direita(1720, "TI_VLRDESCONTO") << direita(2070, "VALOR_PAGO");
    r.detail << linha;

    // The client's receipt closes the group.
    const QString observacao = e.observacao;
    ui::ReportBand texto(80);
    texto.stretch = true;
    texto.items << Item::expr(150, 80, [totais, observacao](const ui::ReportContext& c) {
        const QString doc =
            documentoCliente(c.text(QStringLiteral("CL_TIPO")), c.text(QStringLiteral("CL_CNPJ")),
                             c.text(QStringLiteral("CL_CPF")));
        const int chave = c.value(QStringLiteral("CFCODIGO")).toInt();
        return quebrarLinhas(
                   textoRecibo(c.text(QStringLiteral("CL_RAZAO")), doc, totais.value(chave), observacao), 95)
            .join(QLatin1Char('\n'));
    });
    texto.spaceAfter = 80;
    ui::ReportBand assinatura(420);
    assinatura.items << Item::label(
        150, 60, localEData(e.localidade.isEmpty() ? emp("EM_CIDADE") : e.localidade, e.dataImpressao));
    if (!e.assinatura.isNull())
        assinatura.items << Item::image(QRectF(900, 110, 700, 180), e.assinatura);
    assinatura.items << Item::line(QPointF(800, 300), QPointF(1700, 300))
                     << Item::label(800, 350, emp("EM_RAZAO")).aligned(Item::Align::Center, 900)
                     << Item::label(800, 395, QStringLiteral("CNPJ: ") + FormatarCnpjCpf(cnpjEmpresa))
                            .aligned(Item::Align::Center, 900);
    texto.children.push_back(assinatura);
    cliente.footer << texto;
    r.groups << cliente;
    return r.render();
}

}  // namespace kv::finance::receivables::ReceiptReport
