/*
 * Tests the printing of client labels, from the choices made in the window to the bytes in the
 * output file. The filter tests need no window: they compare the SQL condition and its bound
 * values for given choices. The window tests share a fixture that saves three clients, builds a
 * view over them and imports a label model, then drive the window's controls and read the last
 * message box. Printed text is sent to a file under the test home so that it can be compared byte
 * by byte.
 */
#include "PartesSalvasFixture.h"
#include "XmlDefinitions.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/TextPrinter.h"
#include "reportgen/FiltroEtiquetas.h"
#include "reportgen/XmlReportImport.h"
#include "reportgen/forms/TFConfPrn.h"
#include "reportgen/forms/TFVisuRelXML.h"
#include "reportgen/forms/TFrmEtiquetas.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using E = EscolhaEtiquetas;

// Each choice adds its own piece to the condition and its own entries to the value map, so a
// choice left blank must leave neither. The text is compared exactly, uneven spaces around "and"
// included, which means a harmless change of spacing also fails here.
TEST(ClientLabelFilterTest, PiecesComeInOrderWithTheirValuesBound)
{
    E e;
    e.empresa = "0001";
    e.situacao = "A";
    FiltroEtiquetas f = montarFiltroEtiquetas(e);
    EXPECT_EQ(f.texto, "(m.cecodemp = :EMPRESA) and (cl_status = :STATUS)");
    EXPECT_EQ(f.valores, QVariantMap({{"EMPRESA", "0001"}, {"STATUS", "A"}}));

    e.inicial = "01000000";
    e.final = "01999999";
    e.tipoCadastro = "2";
    e.datas = E::Datas::ComContrato;
    e.dataInicial = "01/02/2026";
    e.dataFinal = "28/02/2026";
    // Each activity gets its own numbered parameter: two codes give :AT1 and :AT2, with "0010"
    // bound to AT2.
    e.atividades = {"0003", "0010"};
    f = montarFiltroEtiquetas(e);
    EXPECT_EQ(f.texto,
              "(m.cecodemp = :EMPRESA)and ((CL_CEP >= :CEPINICIAL) and (CL_CEP <= :CEPFINAL)) and "
              "(cl_status = :STATUS) and (cl_tipo = :TIPO)and(ti_dtaemissao >= :DATAINICIAL and "
              "ti_dtaemissao <= :DATAFINAL) and (cl_contrato = :CONTRATO) and at_codigo in (:AT1,:AT2)");
    // The typed day/month/year text is bound as a QDate, so 01/02/2026 must arrive as 1 February
    // and not 2 January.
    EXPECT_EQ(f.valores.value("DATAINICIAL"), QVariant(QDate(2026, 2, 1)));
    EXPECT_EQ(f.valores.value("CONTRATO"), "S");
    EXPECT_EQ(f.valores.value("AT2"), "0010");

    // The reset also blanks the status, so its clause disappears, while the company clause stays
    // in the text even with no company given. With porCep off, the same initial field is a client
    // code: "12" is bound as "00012" and no final value is needed.
    e = {};
    e.porCep = false;
    e.inicial = "12";
    e.datas = E::Datas::Aniversario;
    e.dataInicial = "05/05/2026";
    e.dataFinal = "05/05/2026";
    f = montarFiltroEtiquetas(e);
    EXPECT_EQ(f.texto,
              "(m.cecodemp = :EMPRESA)and (CL_REDUZIDO = :CLIENTE)and(cl_dataani >= :DATAINICIAL and "
              "cl_dataani <= :DATAFINAL)");
    EXPECT_EQ(f.valores.value("CLIENTE"), "00012");

    // The birthday option is still set from above, so the dates are required. An edit mask with no
    // digits counts as not filled in, whereas a complete date missing from the calendar, such as
    // 31 February, is reported by the end of the range it belongs to.
    const struct {
        const char* de;
        const char* ate;
        const char* erro;
    } datas[] = {{"  /  /    ", "", "Datas não selecionadas !"},
                 {"31/02/2026", "01/03/2026", "Data inicial inválida !"},
                 {"01/02/2026", "32/02/2026", "Data final inválida !"}};
    for (const auto& d : datas) {
        e.dataInicial = d.de;
        e.dataFinal = d.ate;
        EXPECT_EQ(montarFiltroEtiquetas(e).erro, QString::fromUtf8(d.erro));
    }
    // Text that holds no number still becomes a five-digit code, but a blank stays blank and so
    // can be told from a typed code.
    EXPECT_EQ(codigoClienteEtiqueta("abc"), "00000");
    EXPECT_EQ(codigoClienteEtiqueta(" "), "");
}

// Three clients behind a view that gives the filter's columns, a text label
// model over it brought in by the program's import.
class XmlClientLabelsTest : public PartesSalvasTest {
protected:
    void SetUp() override
    {
        PartesSalvasTest::SetUp();
        clienteSalvo("0001", "00012",
                     {{"CL_RAZAO", "ACME LTDA"}, {"CL_FANTASIA", "ACME"}, {"CL_CEP", "01310100"}});
        clienteSalvo("0001", "00013",
                     {{"CL_RAZAO", "INATIVA SA"}, {"CL_CEP", "01310200"}, {"CL_STATUS", "I"}});
        clienteSalvo("0002", "00014", {{"CL_RAZAO", "OUTRA EMPRESA"}, {"CL_CEP", "01310300"}});
        // The registration date is exposed as TI_DTAEMISSAO because the contract date filter names
        // that column, which the view must therefore offer.
        exec(
            "create view VW_TESTE_ETIQUETAS as select C.CECODEMP, C.CL_CEP, C.CL_REDUZIDO, C.CL_STATUS, "
            "C.CL_TIPO, "
            "C.CL_DATAANI, C.CL_DATACAD as TI_DTAEMISSAO, C.CL_CONTRATO, C.AT_CODIGO, C.CL_RAZAO, C.CFCODIGO "
            "from CLIENTES C");
        test::DefinicaoXml d;
        d.configuracao["NomRel"] = "ETIQUETA 1 COLUNA";
        d.configuracao["Largura"] = "30";
        d.configuracao["Altura"] = "2";
        d.mestre =
            "<Mestre NomTab=\"VW_TESTE_ETIQUETAS\" DescTab=\"\" Distinct=\"False\"><Campos Total=\"2\">"
            "<Campo001 NomCamp=\"CL_RAZAO\" DescCamp=\"\"/><Campo002 NomCamp=\"CL_CEP\" DescCamp=\"\"/>"
            "</Campos><Complementares Total=\"0\"/></Mestre>";
        d.componentes = {test::campoXml("RAZAO", "CL_RAZAO", "M", "VW_TESTE_ETIQUETAS", 1, 1, 20, "CORPO"),
                         test::campoXml("CEP", "CL_CEP", "M", "VW_TESTE_ETIQUETAS", 2, 1, 8, "CORPO")};
        EXPECT_EQ(ImportacaoDeRelatorio::importar(d.texto().toUtf8(), "E"),
                  ImportacaoDeRelatorio::Resultado::Importado);
    }
};

TEST_F(XmlClientLabelsTest, TheWindowPrintsTheChosenClientsOnTheModel)
{
    TFrmEtiquetas f;
    f.resize(820, 760);
    // The model is listed but not selected, so the first click has to be refused.
    ASSERT_EQ(f.CbModelo->count(), 1);
    f.BtImprimir->click();
    EXPECT_EQ(boxes_->last().text, "Selecione um modelo de etiqueta !");

    // A client code as the window keeps it, with its trade name.
    f.RbCliente->setChecked(true);
    EXPECT_FALSE(f.EdFinal->isVisibleTo(&f));
    // Leaving the edit matters: the checks that follow expect the code padded, the trade name
    // looked up and the hidden final field filled with the same code.
    test::typeInto(f.EdInicial, "12");
    test::leaveEdit(f.EdInicial);
    EXPECT_EQ(f.EdInicial->text(), "00012");
    EXPECT_EQ(f.LbFantasia->text(), "ACME");
    EXPECT_EQ(f.EdFinal->text(), "00012");
    f.RbCep->setChecked(true);
    // The hyphen and blanks are removed first because an empty masked edit may still return them.
    EXPECT_TRUE(f.EdInicial->text().remove('-').trimmed().isEmpty());

    // Active clients of this company only; no preview: printed at once, to
    // the first printer port unless told otherwise.
    f.CbModelo->setCurrentIndex(0);
    f.GrSituacao->button(1)->setChecked(true);
    f.Impressora->CBPreview->setChecked(false);
    const QString arquivo = home() + "/etiquetas.txt";
    QString destinoPadrao;
    // The hook gets the viewer before it prints. It notes the default destination first, then
    // redirects the output to a file; in the other order the LPT1 check would read the test's own
    // path.
    f.prepararVisualizador = [&](TFVisuRelXML& v) {
        destinoPadrao = v.configuracaoTexto().destino();
        v.configuracaoTexto().EdCaminho->setText(arquivo);
    };
    test::takeShot(f, "h121-etiquetas");
    f.BtImprimir->click();
    EXPECT_EQ(destinoPadrao, "LPT1");
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Impressão terminada !"));
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    // Each line is padded to the label width: "ACME LTDA" has 9 characters and gets 21 blanks, the
    // postal code has 8 and gets 22.
    EXPECT_EQ(saida.readAll(),
              QByteArray("ACME LTDA                     \r\n01310100                      \r\n"));

    // A date option with no dates stops the print.
    f.GrDatas->button(1)->setChecked(true);
    EXPECT_TRUE(f.GbFaixaDatas->isEnabled());
    f.BtImprimir->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Datas não selecionadas !"));
}

// A label model for the graphic printer, printed without the preview and
// with no printer chosen: the window says so and prints nothing.
TEST_F(XmlClientLabelsTest, AGraphicModelWithNoPrinterIsRefusedInOneSentence)
{
    test::DefinicaoXml d;
    d.configuracao["NomRel"] = "ETIQUETA GRAFICA";
    d.configuracao["TipImp"] = "1";
    d.configuracao["Largura"] = "30";
    d.configuracao["Altura"] = "2";
    d.mestre =
        "<Mestre NomTab=\"VW_TESTE_ETIQUETAS\" DescTab=\"\" Distinct=\"False\"><Campos Total=\"1\">"
        "<Campo001 NomCamp=\"CL_RAZAO\" DescCamp=\"\"/></Campos><Complementares Total=\"0\"/></Mestre>";
    d.componentes = {test::campoXml("RAZAO", "CL_RAZAO", "M", "VW_TESTE_ETIQUETAS", 1, 1, 20, "CORPO")};
    ASSERT_EQ(ImportacaoDeRelatorio::importar(d.texto().toUtf8(), "E"),
              ImportacaoDeRelatorio::Resultado::Importado);
    TFrmEtiquetas f;
    // The fixture's text model is in the list too, so this one is picked by name rather than by
    // position.
    f.CbModelo->setCurrentIndex(f.CbModelo->findText("ETIQUETA GRAFICA"));
    ASSERT_GE(f.CbModelo->currentIndex(), 0);
    f.Impressora->CBPreview->setChecked(false);
    f.Impressora->CBprinter->clear();
    // Counting the boxes shows that one message appeared and that no second one, such as the end
    // of printing, followed it.
    const int antes = boxes_->count();
    f.BtImprimir->click();
    ASSERT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().text, MensagemSemImpressora());
}

// The window is built while the model still exists and the row is deleted afterwards, so the list
// offers a name whose definition can no longer be read when printing starts.
TEST_F(XmlClientLabelsTest, AModelGoneSinceTheListWasReadIsReported)
{
    TFrmEtiquetas f;
    f.CbModelo->setCurrentIndex(0);
    exec("delete from AARELXML");
    f.BtImprimir->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possivel abrir o relatório !"));
}

}  // namespace
}  // namespace kv::reportgen
