/*
 * Tests the window that prints saved reports, from its list of templates to the preview. The
 * fixtures save a source with its filters and a template before the window is created, because its
 * list is expected to be filled on opening. Confirming a row builds one input frame per filter,
 * and Imprimir turns those inputs into the source's condition, fetches the rows and opens the
 * preview. The tests read the result back from ultimasLinhas, from the condition kept in the
 * TDaMoEtiqueta instance and from the existence of the preview. Both that instance and the preview
 * are reached through static calls, so they are shared beyond a single window.
 */
#include "PartesSalvasFixture.h"

#include "registries/ClientNotes.h"
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/FilterFrames.h"
#include "reportgen/forms/TfrmImprRelGerado.h"

#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ImprRelGeradoFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        // The doubled apostrophes are SQL escapes: the rows hold CAIXA D'AGUA and D'AGUA, so a
        // filter text with an apostrophe in it has to find both.
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'CAIXA D''AGUA')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'D''AGUA')");
        TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
        fonte_ = m.novaChaveDeFonte();
        m.adicionarTabela(fonte_, "ATIVIDADE");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_CODIGO");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_DESCRICAO");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_CONCESSIONARIA");
        // The order of the filters, not that of the fields, decides the order of the frames: the
        // description becomes frames[0] and the code frames[1].
        m.adicionarFiltro(fonte_, "ATIVIDADE", "AT_DESCRICAO");
        m.adicionarFiltro(fonte_, "ATIVIDADE", "AT_CODIGO");
        m.salvarFonte(fonte_, "Atividades");
        // The code asked for as a number.
        exec(
            QString(
                "update RB_FIELD set DATATYPE = 'dtInteger' where FONTE_ID = %1 and FIELD_NAME = 'AT_CODIGO'")
                .arg(fonte_));
        ModeloDeDesenho d;
        BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 5, {}, {}};
        ItemDoDesenho campo;
        campo.tipo = ItemDoDesenho::Tipo::Campo;
        campo.campo = "AT_DESCRICAO";
        campo.area = QRectF(0, 0, 60, 5);
        // The item goes into the band and the band into the design before paraXml is called, since
        // the XML holds what the design has at that moment.
        detalhe.itens << campo;
        d.bandas << detalhe;
        ModeloDeRelatorio modelo;
        modelo.nome = "Lista de atividades";
        modelo.fonteId = fonte_;
        // The first test expects framePulos to exist for a template saved with this type.
        modelo.tipoRel = "1";
        modelo.modelo = d.paraXml();
        CatalogoDeModelos(m).gravar(modelo);
        // With no fonteId set, this template must stay out of the window's list, which is why the
        // first test counts one row although two templates are saved.
        ModeloDeRelatorio semFonte;
        semFonte.nome = "Etiqueta de nota";
        CatalogoDeModelos(m).gravar(semFonte);
    }
    void TearDown() override
    {
        // The preview outlives the window that opened it. Left alive, it would break the checks
        // for a null instance in the next test.
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            delete p;
        DatabaseTest::TearDown();
    }
    // Key of the saved source, kept so that a test can read back the condition built for it.
    int fonte_ = 0;
};

TEST_F(ImprRelGeradoFormTest, ConfirmsFramesAndPrintsTheFilteredRows)
{
    TfrmImprRelGerado f;
    ASSERT_EQ(f.grdRelatorios->rowCount(), 1);  // only templates with a source
    EXPECT_EQ(f.grdRelatorios->item(0, 3)->text(), "Atividades");
    EXPECT_FALSE(f.btnImprimir->isEnabled());
    f.btnConfirmar->click();
    EXPECT_TRUE(f.btnImprimir->isEnabled());
    ASSERT_EQ(f.frames.size(), 2);
    // qobject_cast gives null for another frame type, so the assertion below checks both the kind
    // of each frame and its position.
    auto* texto = qobject_cast<TfrmFiltroTexto*>(f.frames[0]);
    auto* numero = qobject_cast<TfrmFiltroNumero*>(f.frames[1]);
    ASSERT_TRUE(texto && numero);
    EXPECT_EQ(texto->objectName(), "Filter_0");
    EXPECT_EQ(texto->lbCampo->text(), "AT_DESCRICAO:");
    ASSERT_NE(f.framePulos, nullptr);  // label mode

    // A number input that is not a number: its field named, nothing printed.
    numero->edInicial->setText("1 or 1=1");
    EXPECT_FALSE(f.Imprimir());
    EXPECT_TRUE(boxes_->last().text.contains("ATIVIDADE.AT_CODIGO")) << boxes_->last().text.toStdString();
    EXPECT_EQ(ui::TFrmQckrptPreview::instancia(), nullptr);

    // Confirming again replaces the frames.
    f.btnConfirmar->click();
    ASSERT_EQ(f.frames.size(), 2);
    // The frames were rebuilt, so the earlier pointers must not be used again and both are fetched
    // anew.
    texto = qobject_cast<TfrmFiltroTexto*>(f.frames[0]);
    numero = qobject_cast<TfrmFiltroNumero*>(f.frames[1]);
    numero->rbIntervalo->setChecked(true);
    // The codes '0001' and '0002' count as 1 and 2 here, inside 0 to 9999, so the range lets both
    // rows through and the text filter decides.
    numero->edInicial->setText("0");
    numero->edFinal->setText("9999");
    texto->edTexto->setText("D'AGUA");
    // The approximate match finds the text anywhere in the description: D'AGUA is the whole of one
    // row and the end of the other, hence two rows.
    texto->rbAproximado->setChecked(true);
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    ASSERT_EQ(f.ultimasLinhas().size(), 2);
    EXPECT_EQ(f.ultimasLinhas()[1].value("AT_DESCRICAO").toString(), "D'AGUA");
    EXPECT_TRUE(TDaMoEtiqueta::instancia().fonte(fonte_)->condicao.contains(" BetWeen 0 And 9999"));
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
}

// A report whose second row fails as it is fetched (a computed column
// dividing by zero on that row) shows the engine's text and no preview:
// never a report of the rows read before the failure, nor an empty one.
TEST_F(ImprRelGeradoFormTest, AReportWhoseFetchFailsShowsTheEnginesTextAndNoPreview)
{
    // For code 0001 the divisor is 1 - 2 = -1 and the row reads normally; for 0002 it is 2 - 2 = 0
    // and the engine raises its error. The failure therefore comes after a good row has been
    // fetched.
    exec("ALTER TABLE ATIVIDADE ADD KV_TESTE_FALHA COMPUTED BY (AT_DESCRICAO || (1 / (CAST(AT_CODIGO AS "
         "INTEGER) - 2)))");
    // This source has no filters, so it can be printed right after confirming, with nothing to
    // fill in.
    TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
    const int fonte = m.novaChaveDeFonte();
    m.adicionarTabela(fonte, "ATIVIDADE");
    m.adicionarCampo(fonte, "ATIVIDADE", "AT_CODIGO");
    m.adicionarCampo(fonte, "ATIVIDADE", "KV_TESTE_FALHA");
    m.salvarFonte(fonte, "Atividades com falha");
    ModeloDeDesenho d;
    BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 5, {}, {}};
    ItemDoDesenho campo;
    campo.tipo = ItemDoDesenho::Tipo::Campo;
    campo.campo = "KV_TESTE_FALHA";
    campo.area = QRectF(0, 0, 60, 5);
    detalhe.itens << campo;
    d.bandas << detalhe;
    ModeloDeRelatorio modelo;
    modelo.nome = "Falha na leitura";
    modelo.fonteId = fonte;
    modelo.tipoRel = "1";
    modelo.modelo = d.paraXml();
    CatalogoDeModelos(m).gravar(modelo);

    TfrmImprRelGerado f;
    // Two templates with a source are listed now, so the row is found by its source name in column
    // 3 instead of by position.
    int linha = -1;
    for (int r = 0; r < f.grdRelatorios->rowCount(); ++r)
        if (f.grdRelatorios->item(r, 3)->text() == "Atividades com falha")
            linha = r;
    ASSERT_GE(linha, 0);
    f.grdRelatorios->selectRow(linha);
    f.btnConfirmar->click();
    // Emptied so that the count below covers the message of this print alone.
    boxes_->clear();
    EXPECT_FALSE(f.Imprimir());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("divide by zero", Qt::CaseInsensitive))
        << boxes_->last().text.toStdString();
    EXPECT_EQ(ui::TFrmQckrptPreview::instancia(), nullptr);
    // The first row was readable, yet it must not be kept either.
    EXPECT_TRUE(f.ultimasLinhas().isEmpty());

    // The window goes on: the other report prints.
    for (int r = 0; r < f.grdRelatorios->rowCount(); ++r)
        if (f.grdRelatorios->item(r, 3)->text() == "Atividades")
            f.grdRelatorios->selectRow(r);
    // Selecting a row is not enough: confirming is what brings in the two frames of the newly
    // selected report.
    f.btnConfirmar->click();
    ASSERT_EQ(f.frames.size(), 2);
    auto* texto = qobject_cast<TfrmFiltroTexto*>(f.frames[0]);
    auto* numero = qobject_cast<TfrmFiltroNumero*>(f.frames[1]);
    ASSERT_TRUE(texto && numero);
    numero->rbIntervalo->setChecked(true);
    numero->edInicial->setText("0");
    numero->edFinal->setText("9999");
    texto->edTexto->setText("AGUA");
    texto->rbAproximado->setChecked(true);
    EXPECT_TRUE(f.Imprimir()) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.ultimasLinhas().size(), 2);
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
}

// A client with two notes saved as the notes window saves them, and one
// invoice of 100,00 saved by the invoice save: a source over the invoice and
// the notes filtered by an amount, a date and a time.
class FiltrosPorTipoFormTest : public PartesSalvasTest {
protected:
    void SetUp() override
    {
        PartesSalvasTest::SetUp();
        const int acme = clienteSalvo("0001", "00001", {{"CL_RAZAO", "ACME"}});
        notaSalva("0001", 4, acme);
        nota(acme, QDate(2026, 3, 10), QTime(9, 30), "MANHA");
        nota(acme, QDate(2026, 3, 20), QTime(15, 0), "TARDE");
        TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
        fonte = m.novaChaveDeFonte();
        m.adicionarTabela(fonte, "NOTASAIDA");
        m.adicionarTabela(fonte, "OBSCLIENTE");
        for (const char* c : {"NF_NUMERO", "NF_VLRTOTALNF"})
            m.adicionarCampo(fonte, "NOTASAIDA", c);
        for (const char* c : {"HISTREDUZIDO", "DATA", "HORA"})
            m.adicionarCampo(fonte, "OBSCLIENTE", c);
        // The inner join on CFCODIGO pairs the single invoice with both notes of its client,
        // giving two rows that HISTREDUZIDO tells apart.
        m.adicionarJuncao(fonte, {"NOTASAIDA", "CFCODIGO", "=", "CFCODIGO", "OBSCLIENTE", "dajtInner"});
        // Amount, date, time: the test relies on this order when it casts frames 0, 1 and 2.
        m.adicionarFiltro(fonte, "NOTASAIDA", "NF_VLRTOTALNF");
        m.adicionarFiltro(fonte, "OBSCLIENTE", "DATA");
        m.adicionarFiltro(fonte, "OBSCLIENTE", "HORA");
        m.salvarFonte(fonte, "Notas e observações");
        ModeloDeDesenho d;
        BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 5, {}, {}};
        ItemDoDesenho campo;
        campo.tipo = ItemDoDesenho::Tipo::Campo;
        campo.campo = "HISTREDUZIDO";
        campo.area = QRectF(0, 0, 60, 5);
        detalhe.itens << campo;
        d.bandas << detalhe;
        ModeloDeRelatorio modelo;
        modelo.nome = "Observações por nota";
        modelo.fonteId = fonte;
        modelo.modelo = d.paraXml();
        CatalogoDeModelos(m).gravar(modelo);
    }
    void TearDown() override
    {
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            delete p;
        PartesSalvasTest::TearDown();
    }
    static void nota(int cliente, const QDate& data, const QTime& hora, const QString& historico)
    {
        // Created without a parent, so the unique_ptr is the owner.
        std::unique_ptr<db::DataSet> ds(registries::ClientNotes::criarObservacoes(nullptr));
        registries::ClientNotes::lerObservacoes(*ds, cliente, 0);
        ds->append();
        ds->setValue("CFCODIGO", cliente);
        ds->setValue("OBS_REGISTRO", registries::ClientNotes::proximaObservacao(cliente));
        ds->setValue("DATA", data);
        ds->setValue("HORA", hora);
        ds->setValue("HISTREDUZIDO", historico);
        ds->post();
        // The data set ends with this function, so the note has to be applied here for the
        // report's query to find it.
        ds->applyUpdates();
    }
    int fonte = 0;
};

TEST_F(FiltrosPorTipoFormTest, AmountDateAndTimeFieldsGetTheirInputs)
{
    // The same three frames serve the whole test, and an input not set again keeps its value from
    // the step before. Moving or removing a step changes what the later ones filter.
    TfrmImprRelGerado f;
    ASSERT_EQ(f.grdRelatorios->rowCount(), 1);
    f.btnConfirmar->click();
    ASSERT_EQ(f.frames.size(), 3);
    auto* valor = qobject_cast<TfrmFiltroNumero*>(f.frames[0]);
    auto* data = qobject_cast<TfrmFiltroData*>(f.frames[1]);
    auto* hora = qobject_cast<TfrmFiltroHora*>(f.frames[2]);
    ASSERT_TRUE(valor && data && hora);
    // The default times span the whole day, so the first print below can leave them alone without
    // losing a note.
    EXPECT_EQ(hora->tmInicial->time(), QTime(0, 0));
    EXPECT_EQ(hora->tmFinal->time(), QTime(23, 59, 59));
    const auto historicos = [&f] {
        QStringList r;
        for (const QVariantMap& l : f.ultimasLinhas())
            r << l.value("HISTREDUZIDO").toString();
        // Sorted because the order of the fetched rows is not part of the check.
        r.sort();
        return r;
    };
    valor->rbIntervalo->setChecked(true);
    // The decimal comma is accepted, and the upper bound is inclusive: the invoice of 100,00
    // passes a range ending at 100.
    valor->edInicial->setText("99,99");
    valor->edFinal->setText("100");
    data->dtInicial->setDate(QDate(2026, 3, 1));
    data->dtFinal->setDate(QDate(2026, 3, 31));
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    EXPECT_EQ(historicos(), (QStringList{"MANHA", "TARDE"}));

    hora->tmInicial->setTime(QTime(9, 0));
    // The end is inclusive as well: the note of 9:30 stays and the one of 15:00 drops out.
    hora->tmFinal->setTime(QTime(9, 30));
    ASSERT_TRUE(f.Imprimir());
    EXPECT_EQ(historicos(), QStringList{"MANHA"});
    EXPECT_TRUE(
        TDaMoEtiqueta::instancia().fonte(fonte)->condicao.contains("OBSCLIENTE.HORA Between '09:00:00' And "
                                                                   "'09:30:00'"))
        << TDaMoEtiqueta::instancia().fonte(fonte)->condicao.toStdString();

    hora->tmFinal->setTime(QTime(23, 59, 59));
    // Starting on the 11th leaves out the note of the 10th and keeps that of the 20th, whose 15:00
    // fits again now that the end time is back to 23:59:59.
    data->dtInicial->setDate(QDate(2026, 3, 11));
    ASSERT_TRUE(f.Imprimir());
    EXPECT_EQ(historicos(), QStringList{"TARDE"});

    valor->edFinal->setText("99,99");  // below the invoice's 100,00
    // A report with no rows still returns true, unlike one whose fetch fails.
    ASSERT_TRUE(f.Imprimir());
    EXPECT_TRUE(historicos().isEmpty());

    // The amounts typed as the screens show them, thousands point and all.
    valor->edInicial->setText("0,01");
    // The point is dropped and the comma becomes the decimal point, so the condition reads 1500.5.
    // The date still starts on the 11th, which is why TARDE comes back alone.
    valor->edFinal->setText("1.500,50");
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    EXPECT_EQ(historicos(), QStringList{"TARDE"});
    EXPECT_TRUE(TDaMoEtiqueta::instancia().fonte(fonte)->condicao.contains(" BetWeen 0.01 And 1500.5"))
        << TDaMoEtiqueta::instancia().fonte(fonte)->condicao.toStdString();
    // Read as 1000, the lower bound shuts out the invoice of 100,00. Were the point taken for a
    // decimal one, the bound would be 1 and the note would appear.
    valor->edInicial->setText("1.000,00");
    ASSERT_TRUE(f.Imprimir());
    EXPECT_TRUE(historicos().isEmpty());
}

}  // namespace
}  // namespace kv::reportgen
