/*
 * Drives the fiscal classification form by its named controls and checks its datasets, its message
 * boxes and the stored rows. A classification in quClass carries 27 state rows in quClassUF, which
 * appear on insert, are saved with it and are deleted with it. After a save the form is empty, so
 * a test that goes on with the record reads its key from the table and calls LocalizarRegistro().
 * Edits run in insert mode, entered through TBtnIncluir.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/FiscalClassification.h"
#include "registries/forms/TfmClassFiscal.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

class ClassificationFormTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        // The two ICMS rows differ in SUBSTITUICAO: 000 has N and 010 has S, which is what
        // switches the CEST edit.
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (2, '010', "
             "'Com ST', 'S')");
        form_ = std::make_unique<TfmClassFiscal>();
        // The unique_ptr owns the form; if Qt also deleted it on close, it would be freed twice.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
        form_->show();
    }
    void TearDown() override
    {
        // The form goes first, while the database its datasets use is still there. The
        // configuration is shared by the whole process, so it is reset to keep the caption and
        // company out of later tests.
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    template <typename T> T* c(const char* nome) { return test::control<T>(*form_, nome); }
    std::unique_ptr<TfmClassFiscal> form_;
};

TEST_F(ClassificationFormTest, NewClassificationSavedShowsNothingThenItsStatesWhenLocated)
{
    EXPECT_TRUE(form_->quClass->isEmpty());
    EXPECT_FALSE(c<QPushButton>("BtnAtualizar")->isEnabled());
    c<QToolButton>("TBtnIncluir")->click();
    ASSERT_EQ(form_->quClass->state(), db::DataSet::State::Insert);
    EXPECT_TRUE(c<QLineEdit>("DBECF_CODIGO")->isEnabled());
    // The rows exist before the first save: one for each of the 26 Brazilian states and the
    // Federal District.
    EXPECT_EQ(form_->quClassUF->recordCount(), 27);
    test::typeInto(c<QLineEdit>("DBECF_CODIGO"), "8471.30.12");
    test::typeInto(c<QLineEdit>("DBECF_DESCRICAO"), "COMPUTADORES");
    c<QPushButton>("BtnGravar")->click();
    EXPECT_TRUE(form_->quClass->isEmpty());
    const int chave = scalar("select CF_REGISTRO from CLASSIFICACAO_FISCAL").toInt();
    // Three values are checked in one string: N, N and the configured company 0001. A null in one
    // of them would make the whole concatenation null and fail the comparison.
    EXPECT_EQ(
        scalar("select CF_TIPO_CODIGO || CF_LEGENDA_FIXA || CECODEMP from CLASSIFICACAO_FISCAL").toString(),
        QStringLiteral("NN0001"));
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF where CF_CODIGO = '8471.30.12'").toInt(),
              27);
    form_->LocalizarRegistro(chave);
    EXPECT_EQ(form_->dbgTributacao->model()->rowCount(), 27);
    EXPECT_EQ(form_->dbgTributacao->model()->index(0, 0).data().toString(), QStringLiteral("AC"));
    EXPECT_TRUE(c<QPushButton>("BtnAtualizar")->isEnabled());
    // The code can be typed while inserting, but is locked once the saved record is shown.
    EXPECT_FALSE(c<QLineEdit>("DBECF_CODIGO")->isEnabled());
}

TEST_F(ClassificationFormTest, ConsumptionFlagOtherThanSOrNStoresN)
{
    c<QToolButton>("TBtnIncluir")->click();
    auto* modelo = form_->dbgTributacao->model();
    const QModelIndex consumo = modelo->index(0, 5);
    // Cells are addressed by number, so this stops the test if the columns are ever reordered.
    ASSERT_EQ(modelo->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Consumo"));
    modelo->setData(consumo, "x", Qt::EditRole);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Informe [S]im ou [N]ão para consumo interno."));
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("Supervisor"));
    // The refused x is replaced by N, not left in the row.
    EXPECT_EQ(form_->quClassUF->value("CF_ICMSINTERNO_CONSUMO").toString(), QStringLiteral("N"));
    // A lower-case s is accepted, stored as S and brings up no second box.
    modelo->setData(modelo->index(1, 6), "s", Qt::EditRole);
    EXPECT_EQ(form_->quClassUF->value("CF_ICMSINTERNO_REVENDA").toString(), QStringLiteral("S"));
    EXPECT_EQ(boxes_->count(), 1);
}

TEST_F(ClassificationFormTest, SituationLookupsAndCestFollowingSubstitution)
{
    c<QToolButton>("TBtnIncluir")->click();
    auto* icms = c<QLineEdit>("DBECF_SAI_RTC_CODIGO");
    test::typeInto(icms, "10");
    // Leaving the edit starts the lookup, so the test emits the signal itself. The typed 10 is
    // padded to 010 and found as "Com ST", whose S enables the CEST edit.
    emit icms->editingFinished();
    EXPECT_EQ(form_->quClass->value("CF_SAI_RTC_CODIGO").toString(), QStringLiteral("010"));
    EXPECT_EQ(c<QLabel>("stSaiIcms")->text(), QStringLiteral("Com ST"));
    EXPECT_TRUE(c<QLineEdit>("edtCF_SAI_CEST")->isEnabled());
    // 0 becomes 000, a situation without substitution, and the CEST edit is disabled again.
    test::typeInto(icms, "0");
    emit icms->editingFinished();
    EXPECT_FALSE(c<QLineEdit>("edtCF_SAI_CEST")->isEnabled());
    test::typeInto(icms, "77");
    emit icms->editingFinished();
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Situação Tributária de ICMS não encontrada."));
    // Emptied so that the count of 1 below covers just the IPI message.
    boxes_->clear();
    auto* enq = c<QLineEdit>("DBECF_SAI_ENQUADRAMENTOIPI");
    enq->setFocus();
    emit enq->editingFinished();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Informe um Enquadramento de IPI!!! "));
    // This box takes its caption from the company configuration, unlike the consumption flag's
    // box, which says Supervisor.
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("KvMarlo"));
}

TEST_F(ClassificationFormTest, DeleteTakesTheStateRows)
{
    c<QToolButton>("TBtnIncluir")->click();
    test::typeInto(c<QLineEdit>("DBECF_CODIGO"), "0101.10.00");
    c<QPushButton>("BtnGravar")->click();
    form_->LocalizarRegistro(scalar("select CF_REGISTRO from CLASSIFICACAO_FISCAL"));
    // Queued before the click, because the question is asked and answered inside it.
    boxes_->reply(MessageButton::Yes);
    c<QToolButton>("TBtnExcluir")->click();
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF").toInt(), 0);
}

}  // namespace
}  // namespace kv::registries

namespace kv::registries {
namespace {

TEST_F(ClassificationFormTest, EachSituationEditHasASearchButtonThatFillsItAndItsDescription)
{
    // Browsing, the buttons search nothing.
    int pesquisas = 0;
    // Plays the user in the modal search: runs it, moves to 010 and picks the row by double click.
    // A missing row rejects the dialog, so nothing would be filled in. The cast requires that only
    // search dialogs open while this driver is installed.
    ModalRunner::setDriver([&](QDialog& d) {
        ++pesquisas;
        auto& s = static_cast<ui::TfgpPesqQ&>(d);
        s.show();
        s.SpBtPesquisaClick();
        db::DataSet* q = s.query();
        if (!q->locate("RTC_CODIGO", QStringLiteral("010")))
            return int(QDialog::Rejected);
        s.DBGrid1DblClick();
        return s.result();
    });
    // Two sides by four fields make eight buttons, each named after its field: ENT with
    // CF_%1_RTC_CODIGO gives btnCF_ENT_RTC_CODIGO.
    for (const char* lado : {"ENT", "SAI"})
        for (const char* campo : {"CF_%1_RTC_CODIGO", "CF_%1_RTI_CODIGO", "RTP_%1_CODIGO_PIS", "RTP_%1_CODIGO_COFINS"}) {
            const QString nome = QStringLiteral("btn") + QString::fromLatin1(campo).arg(QLatin1String(lado));
            EXPECT_NE(form_->findChild<QToolButton*>(nome), nullptr) << nome.toStdString();
        }
    // The same click is made twice: before an insert it opens no search, after it exactly one.
    c<QToolButton>("btnCF_SAI_RTC_CODIGO")->click();
    EXPECT_EQ(pesquisas, 0);
    c<QToolButton>("TBtnIncluir")->click();
    c<QToolButton>("btnCF_SAI_RTC_CODIGO")->click();
    // Removed before the function ends, since the driver refers to the local counter.
    ModalRunner::setDriver({});
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(form_->quClass->value("CF_SAI_RTC_CODIGO").toString(), QStringLiteral("010"));
    EXPECT_EQ(c<QLabel>("stSaiIcms")->text(), QStringLiteral("Com ST"));
}

}  // namespace
}  // namespace kv::registries
