#include "reportgen/EtiquetaTexto.h"
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/TImprimeEtiqueta.h"

#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ImprimeEtiquetaFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_CIDADE, CL_TIPO) values "
             "(1, '0001', '00012', 'Acme Ltda', 'Campinas', '1')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO) values "
             "(2, '0001', '00020', 'BETA SA', '1')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO) values "
             "(3, '0002', '00013', 'OUTRA EMPRESA', '2')");
        const char* notas[] = {"(1, '0001', 1, 'C', 1)", "(2, '0001', 2, 'C', 2)", "(3, '0001', 3, 'C', 1)",
                               "(4, '0002', 2, 'C', 3)"};
        for (const char* n : notas)
            exec(QString("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO) "
                         "values %1")
                     .arg(n));
        ModeloEtiquetaTexto m;
        m.nome = "PADRAO";
        m.campos << CampoEtiquetaTexto{1, 1, 20, 6, 1} << CampoEtiquetaTexto{1, 2, 7, 20, 2};
        ModelosEtiquetaTexto().gravar(m);
        ModeloEtiquetaTexto vazio = m;
        vazio.nome = "SEM LINHAS";
        vazio.mLin = 0;
        ModelosEtiquetaTexto().gravar(vazio);

        // A label template without a source: the client and the invoice, two across.
        ModeloDeDesenho d;
        d.colunas = 2;
        d.espacoEntreColunas = 10;
        BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 20, {}, {}};
        ItemDoDesenho razao;
        razao.tipo = ItemDoDesenho::Tipo::Campo;
        razao.campo = "CL_RAZAO";
        razao.area = QRectF(0, 0, 60, 5);
        ItemDoDesenho nota = razao;
        nota.campo = "NF_NUMERO";
        nota.area = QRectF(0, 6, 40, 5);
        detalhe.itens << razao << nota;
        d.bandas << detalhe;
        ModeloDeRelatorio t;
        t.nome = "Etiqueta de nota";
        t.colunas = 2;
        t.tipoRel = "1";
        t.modelo = d.paraXml();
        CatalogoDeModelos(TDaMoEtiqueta::instancia()).gravar(t);
        ModalRunner::setDriver([](QDialog&) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            delete p;
        DatabaseTest::TearDown();
    }
};

// The text tab: the company checked and padded, the clients of the range
// laid out on the model, the page kept as matrix.txt and previewed; the
// invoice number only by invoices; a model of no label a page refused.
TEST_F(ImprimeEtiquetaFormTest, TextLabelsOfTheClientsInTheRange)
{
    TImprimeEtiqueta f;
    EXPECT_EQ(f.edEmpresa->text(), "0001");
    EXPECT_FALSE(f.edNotaInicial->isEnabled());
    struct Case {
        const char* digitado;
        const char* fica;
        bool valida;
    };
    const Case empresas[] = {{"1", "0001", true}, {"0", "0000", false}, {"abc", "0000", false}, {"99", "0099", false}};
    for (const Case& c : empresas) {
        f.edEmpresa->setText(c.digitado);
        boxes_->clear();
        EXPECT_EQ(f.conferirEmpresa(), c.valida) << c.digitado;
        EXPECT_EQ(f.edEmpresa->text(), c.fica);
        if (!c.valida) {
            ASSERT_EQ(boxes_->count(), 1);
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Empresa inválida."));
            EXPECT_EQ(boxes_->last().caption, "KVMARLO");
        }
    }
    EXPECT_FALSE(f.Imprimir());  // still "0099"
    EXPECT_TRUE(f.ultimaPagina().isEmpty());

    f.edEmpresa->setText("0001");
    f.edClienteInicial->setText("1");
    f.edClienteFinal->setText("15");
    f.cbModeloTexto->setCurrentText("PADRAO");
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    ASSERT_EQ(f.ultimaPagina().size(), 4);
    EXPECT_EQ(f.ultimaPagina()[2].mid(2, 20), "ACME LTDA           ");
    EXPECT_EQ(f.ultimaPagina()[3].trimmed(), "");  // no invoice number without invoices
    EXPECT_FALSE(f.ultimaPagina().join("").contains("BETA"));
    QFile matrix(f.arquivoDaPagina());
    ASSERT_TRUE(matrix.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(matrix.readAll()), f.ultimaPagina().join("\n") + "\n");
    matrix.close();

    // By invoices 1 to 3: a label for each, its number right-aligned.
    f.ckComNota->setChecked(true);
    EXPECT_TRUE(f.edNotaInicial->isEnabled());
    f.edNotaFinal->setText("3");
    f.edClienteFinal->setText("99999");
    f.sePularTexto->setValue(1);
    ASSERT_TRUE(f.Imprimir());
    const QStringList p = f.ultimaPagina();
    // One skipped, then ACME's invoices 1 and 3 and BETA's 2 on label 4.
    ASSERT_EQ(p.size(), 13);
    EXPECT_EQ(p[2].mid(2, 20).trimmed(), "");
    EXPECT_EQ(p[2].mid(28, 9), "ACME LTDA");
    EXPECT_EQ(p[3].mid(28, 7), "      1");
    EXPECT_EQ(p[3].mid(54, 7), "      3");
    EXPECT_EQ(p[11].mid(2, 7), "BETA SA");
    EXPECT_EQ(p[12].mid(2, 7), "      2");

    f.cbModeloTexto->setCurrentText("SEM LINHAS");
    boxes_->clear();
    EXPECT_FALSE(f.Imprimir());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("Etq.p/Pag.")) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.ultimaPagina(), p);
}

// The graphic tab: only by invoices, the template shown over a sample, and
// printed over invoices 1 to 3 of the company with two blank labels first.
TEST_F(ImprimeEtiquetaFormTest, GraphicLabelsOfAnInvoiceRangeThroughATemplate)
{
    TImprimeEtiqueta f;
    f.tabs->setCurrentIndex(1);
    EXPECT_TRUE(f.ckComNota->isChecked());
    EXPECT_FALSE(f.ckComNota->isEnabled());
    ASSERT_EQ(f.cbModeloGrafico->count(), 1);
    f.cbModeloGrafico->setCurrentIndex(0);
    ASSERT_EQ(f.visualizado().pageCount(), 1);
    EXPECT_TRUE(f.visualizado().pageText(0).contains("Acme Ltda BETA SA")) << f.visualizado().pageText(0).toStdString();

    f.edNotaInicial->setText("1");
    f.edNotaFinal->setText("3");
    f.sePularGrafico->setValue(2);
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    const QString pdf = home() + "/etiquetas-nota.pdf";
    f.ultimoGrafico().savePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList linhas =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList escritas;
    for (const QString& l : linhas)
        if (!l.trimmed().isEmpty() && !l.startsWith('\f'))
            escritas << l.simplified();
    // Two blank labels on the first line; invoice 1 and 2 beside each
    // other, then invoice 3 alone.
    ASSERT_GE(escritas.size(), 4) << linhas.join("|").toStdString();
    EXPECT_EQ(escritas[0], "Acme Ltda BETA SA");
    EXPECT_EQ(escritas[1], "1 2");
    EXPECT_EQ(escritas[2], "Acme Ltda");
    EXPECT_EQ(escritas[3], "3");
    EXPECT_FALSE(escritas.join(" ").contains("OUTRA"));
}

}  // namespace
}  // namespace kv::reportgen
