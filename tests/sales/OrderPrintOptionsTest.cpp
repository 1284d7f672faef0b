#include "sales/OrderPrintOptions.h"
#include "SalesFixture.h"
#include "common/IniRoutines.h"
#include "platform/gui/ModalRunner.h"
#include "sales/RentalContract.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TfmCadPedidoVendas.h"
#include "sales/forms/TfmPrintPedidoVendas.h"
#include "ui/PrintedDocumentClient.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TfgaShowP.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace kv::sales {
namespace {

// The order print options, offscreen: saved choices, the client's
// observations and what each print type hands its preview.
class OrderPrintOptionsTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        TfmPrintPedidoVendas::setPreview([this](const ui::ReportDocument& d) { mostrados << d.pageText(0); });
        TfmPrintPedidoVendas::setContractViewer([this](const QString& f) { contratos << f; });
        const OrderSaveResult r = gravarPedidoDe(3, "50.00");  // 3 x 50.00 = 150.00
        chave_ = r.registro;
        numero_ = r.numero;
    }
    void TearDown() override
    {
        TfmPrintPedidoVendas::setPreview({});
        TfmPrintPedidoVendas::setContractViewer({});
        TfmPrintPedidoVendas::setPastaModelos({});
        ui::clienteDoDocumentoImpresso().clear();
        SalesFixture::TearDown();
    }
    std::unique_ptr<TfmPrintPedidoVendas> abrir(const QString& cliente = "1")
    {
        auto f = std::make_unique<TfmPrintPedidoVendas>();
        OrderPrintRequest r;
        r.codigoCliente = cliente;
        r.numeroPedido = numero_;
        r.empresaPedido = "0001";
        r.valorTotal = "150,00";
        r.mensagem = QStringList{"LINHA 1", "", "LINHA 3", ""};
        f->applyRequest(r);
        f->show();
        return f;
    }
    QStringList mostrados;
    int chave_ = 0, numero_ = 0;
    // The saved order's number as the prints show it.
    QString seisDigitos() const { return QString("%1").arg(numero_, 6, 10, QChar('0')); }
    QStringList contratos;
};

TEST_F(OrderPrintOptionsTest, FirstUseAndSavedChoices)
{
    OrderPrintChoices c = lerEscolhasImpressao();
    EXPECT_EQ(c.tipo, 0);
    EXPECT_FALSE(c.totais);
    EXPECT_FALSE(c.unitario);
    GravarIni("fmPrintPedidoVendas", "cbImprimeNoPedido", "S", "KVMARLO.INI");
    GravarIni("fmPrintPedidoVendas", "rgTipoImpressao", "7", "KVMARLO.INI");
    c = lerEscolhasImpressao();
    EXPECT_TRUE(c.totais);
    EXPECT_EQ(c.tipo, 0);
    auto f = abrir();
    EXPECT_TRUE(f->totais()->isChecked());
    EXPECT_FALSE(f->unitario()->isChecked());
    f->definirTipoImpressao(2);
    f->unitario()->setChecked(true);
    f->close();
    c = lerEscolhasImpressao();
    EXPECT_EQ(c.tipo, 2);
    EXPECT_TRUE(c.unitario);
    EXPECT_EQ(LerIni("fmPrintPedidoVendas", "cbImprimeVlrUnitario", "", "KVMARLO.INI"), "1");
}

TEST_F(OrderPrintOptionsTest, AKnownClientShowsItsObservations)
{
    auto f = abrir();
    EXPECT_EQ(f->height(), 500);
    EXPECT_TRUE(f->painelObservacao()->isVisible());
    EXPECT_TRUE(f->observacoes()->toPlainText().isEmpty());
    exec("INSERT INTO CLI_OBS (CLO_REGISTRO, CFCODIGO, CLO_DESCRICAO) VALUES (1, 1, 'PAGA SEMPRE EM DIA')");
    f = abrir();
    EXPECT_EQ(f->observacoes()->toPlainText(), "PAGA SEMPRE EM DIA");
    kv::test::takeShot(*f, "print-options");
    f = abrir("999");
    EXPECT_LT(f->height(), 500);  // as small as its layout allows
    EXPECT_FALSE(f->painelObservacao()->isVisible());
}

TEST_F(OrderPrintOptionsTest, EachTypePrintsTheOrderAndNamesItsClient)
{
    auto f = abrir();
    f->definirTipoImpressao(0);
    f->botaoImprimir()->click();
    f->botaoImprimir()->click();  // the form stays open for another print
    ASSERT_EQ(mostrados.size(), 2);
    EXPECT_TRUE(mostrados.at(0).contains("Pedido de Venda"));
    EXPECT_EQ(mostrados.at(0), mostrados.at(1));
    EXPECT_EQ(ui::clienteDoDocumentoImpresso(), "1");
    f->definirTipoImpressao(2);
    f->botaoImprimir()->click();
    EXPECT_TRUE(mostrados.last().contains("Pedido Nº " + seisDigitos()));

    // The contract: nothing without a template, the filled file with one.
    const QString pasta = home() + "/modelos";
    QDir().mkpath(pasta);
    TfmPrintPedidoVendas::setPastaModelos(pasta);
    f->definirTipoImpressao(3);
    f->botaoImprimir()->click();
    EXPECT_TRUE(contratos.isEmpty());
    QFile m(QDir(pasta).filePath(modeloContrato(1)));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("{\\rtf1 Proposta \\{[PROPOSTA]\\}}");
    m.close();
    f->botaoImprimir()->click();
    ASSERT_EQ(contratos.size(), 1);
    QFile out(contratos.first());
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("{\\rtf1 Proposta " + seisDigitos().toLatin1() + "}"));
}

// Without a viewer of the caller's, the contract is shown in the text
// preview's rich view as its template lays it out: the title centred and
// bold, the markers filled, the paragraphs justified.
TEST_F(OrderPrintOptionsTest, TheContractIsShownAsItsTemplateLaysItOut)
{
    TfmPrintPedidoVendas::setContractViewer({});
    const QString pasta = home() + "/modelos";
    QDir().mkpath(pasta);
    TfmPrintPedidoVendas::setPastaModelos(pasta);
    QFile m(QDir(pasta).filePath(modeloContrato(1)));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28\\qc\\b CONTRATO DE "
            "LOCA\\'c7\\'c3O\\b0\\par\\pard\\fs20 "
            "Proposta \\{[PROPOSTA]\\} de \\{[DATAEMISSAO]\\}.\\par}");
    m.close();
    QString texto, primeiro;
    bool negrito = false, visivel = false, planoOculto = false;
    QList<Qt::Alignment> alinhamentos;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& p = dynamic_cast<ui::TfgaShowP&>(d);
        visivel = !p.RiEdShow()->isHidden();
        planoOculto = p.view()->isHidden();
        const QTextDocument* doc = p.RiEdShow()->document();
        texto = doc->toPlainText();
        primeiro = doc->begin().text();
        negrito = doc->begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            alinhamentos << b.blockFormat().alignment();
        kv::test::takeShot(p, "TfgaShowP-contrato");
        return int(QDialog::Accepted);
    });
    auto f = abrir();
    f->definirTipoImpressao(3);
    f->botaoImprimir()->click();
    ModalRunner::setDriver({});
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(planoOculto) << "the plain view gives way to the rich one";
    EXPECT_EQ(primeiro, QString::fromUtf8("CONTRATO DE LOCAÇÃO"));
    EXPECT_TRUE(negrito);
    EXPECT_TRUE(texto.contains("Proposta " + seisDigitos() + " de 01/12/2026.")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("\\rtf")) << "no rich-text codes in the view";
    ASSERT_FALSE(alinhamentos.isEmpty());
    for (Qt::Alignment a : alinhamentos)
        EXPECT_EQ(a, Qt::AlignJustify);
}

TEST_F(OrderPrintOptionsTest, TheOrderFormsPrintButtonOpensTheOptionsOnItsOrder)
{
    TfmCadPedidoVendas form;
    form.carregarDireitosDoForm();
    form.LocalizarRegistro(chave_);
    int numero = 0;
    QString cliente;
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* p = qobject_cast<TfmPrintPedidoVendas*>(&d)) {
            numero = p->NumeroPedido;
            cliente = p->CodigoCliente;
        }
        return int(QDialog::Rejected);
    });
    form.Office97Button1Click();
    EXPECT_EQ(numero, numero_);
    EXPECT_EQ(cliente, "1");
}

TEST_F(OrderPrintOptionsTest, TheFormIsRegisteredByClassName)
{
    installSalesForms();
    EXPECT_TRUE(ui::RegisterForms::contains("TfmPrintPedidoVendas"));
}

}  // namespace
}  // namespace kv::sales

#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "platform/MessageService.h"
#include "sales/forms/TFrmImpPedido.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace kv::sales {
namespace {

// The order print dialog: the text print to its preview file, the graphic
// hand-over, and a range that is not valid.
class OrderPrintDialogTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        configuracaoGlobal().dados = home() + "/dados";
        QDir().mkpath(configuracaoGlobal().dados);
        TConfigurarImpressora c;
        c.Tipo = "1";
        c.Compactada = false;
        c.Linhas = 60;
        c.Gravar();
        primeiro_ = gravarPedidoDe(1, "10.00", QDate(2026, 12, 1)).numero;
        ultimo_ = gravarPedidoDe(1, "10.00", QDate(2026, 12, 2)).numero;
        TFrmImpPedido::setTextPreview([this](const QString& f, int) { previews << f; });
        MessageService::setAnswerer([this](const MessageRequest& r) {
            mensagens << r.text;
            return r.defaultButton;
        });
    }
    void TearDown() override
    {
        TFrmImpPedido::setTextPreview({});
        MessageService::setAnswerer({});
        configuracaoGlobal().dados.clear();
        SalesFixture::TearDown();
    }
    QStringList previews, mensagens;
    int primeiro_ = 0, ultimo_ = 0;
};

TEST_F(OrderPrintDialogTest, TextPrintOfARangeGoesToThePreview)
{
    TFrmImpPedido d;
    EXPECT_EQ(d.edtINicial->text(), QString::number(ultimo_));  // the highest number of the company
    d.edtINicial->setText(QString::number(primeiro_));
    d.rbTexto->setChecked(true);
    d.btnImprimir->click();
    ASSERT_EQ(previews.size(), 1);
    QFile f(previews.first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.at(0), char(18));
    EXPECT_EQ(QString::fromLatin1(bytes).count(" Pag: 0001"), 2);
    EXPECT_TRUE(bytes.endsWith(char(12)));

    d.edtFinal->setText("3x");
    d.btnImprimir->click();
    EXPECT_EQ(previews.size(), 1);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().contains("3x"));
}

TEST_F(OrderPrintDialogTest, GraphicModeHandsTheFirstOrderToThePrintOptions)
{
    TFrmImpPedido d;
    d.edtINicial->setText(QString::number(primeiro_));
    int numero = 0;
    ModalRunner::setDriver([&](QDialog& dlg) {
        if (auto* p = qobject_cast<TfmPrintPedidoVendas*>(&dlg))
            numero = p->NumeroPedido;
        return int(QDialog::Rejected);
    });
    d.btnImprimir->click();
    EXPECT_EQ(numero, primeiro_);
    kv::test::takeShot(d, "print-dialog");
}

}  // namespace
}  // namespace kv::sales
