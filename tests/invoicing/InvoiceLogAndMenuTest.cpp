#include "InvoiceFormFixture.h"

#include "common/EmailContacts.h"
#include "invoicing/EnvioNfeNota.h"
#include "invoicing/InvoicingFormCalls.h"
#include "invoicing/forms/InvoiceItemsPanel.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfrmAnaliseLog.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

using invoicing::InvoiceItemsPanel;
using invoicing::TfmNotaSaida;

// What the log viewer was opened on, and how many entries it listed.
struct Visto {
    QString tabela, chave, campo, titulo, tipo;
    int entradas = 0;
    QStringList operacoes, codigos;
};

// The generation form as a stand-in that notes its request.
struct PedidosNfe {
    static inline QList<nfe::GerarNfeRequest> lista;
};
class GeraNfeDoMenuDeTeste : public QDialog {
public:
    using Request = nfe::GerarNfeRequest;
    using Result = nfe::GerarNfeResult;
    void applyRequest(const Request& r) { PedidosNfe::lista << r; }
    Result handBack() const { return {true, QStringLiteral("A")}; }
};

class InvoiceLogAndMenuTest : public InvoiceFormFixture {
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        ui::RegisterForms::addEntryPoint<GeraNfeDoMenuDeTeste>(
            "frmGeraNfe", [](const ui::MenuRights&) { return new GeraNfeDoMenuDeTeste; });
        // The e-mail client is shared state outside the fixture. It is emptied before and after
        // each test so that a value left by another one cannot satisfy the check on it.
        ClienteEmail().clear();
    }
    void TearDown() override
    {
        ui::RegisterForms::remove("frmGeraNfe");
        PedidosNfe::lista.clear();
        ClienteEmail().clear();
        InvoiceFormFixture::TearDown();
    }
    // Records every log viewer the form opens.
    void gravarVisores()
    {
        // The driver captures this, so it fills the vistos of the running test. Calling this once
        // serves for all viewers opened afterwards.
        ModalRunner::setDriver([this](QDialog& d) {
            // The cast is to a reference, so any other dialog throws std::bad_cast here and the
            // test fails instead of recording the wrong thing.
            auto& visor = dynamic_cast<ui::TfrmAnaliseLog&>(d);
            const ui::AuditLogRequest& r = visor.data().request();
            Visto v;
            v.tabela = r.table;
            v.chave = r.keyText;
            v.campo = r.codeField;
            v.titulo = r.codeTitle;
            v.tipo = r.tipo;
            db::DataSet& e = visor.data().entries();
            v.entradas = e.recordCount();
            // The entries are copied while the viewer is still open, because the data set belongs
            // to it. Their order is kept, as one test checks that the newest comes first.
            for (e.first(); !e.eof(); e.next()) {
                // Trimming keeps blanks that pad a column out of the comparisons.
                v.operacoes << e.field(QStringLiteral("OPERACAO")).asString().trimmed();
                v.codigos << e.field(QStringLiteral("TB_CODIGO")).asString().trimmed();
            }
            vistos << v;
            return int(QDialog::Accepted);
        });
    }
    QAction* acao(TfmNotaSaida& form, const char* nome)
    {
        // The search goes by object name, not by caption: the action shown as "Ver Log" is found
        // as "VerLog1". An unknown name gives null, which the callers use without a check.
        return form.PopupMenu1->findChild<QAction*>(QLatin1String(nome));
    }
    // A right click on the title of the grid's column `coluna`, as the
    // user does before "Remover".
    static void cliqueDireito(ui::TKvDBGrid* grade, int coluna)
    {
        // The caller counts columns as they appear on screen, while the viewport position is asked
        // by logical index. The two differ once a column has been moved.
        const int logica = grade->horizontalHeader()->logicalIndex(coluna);
        // Three pixels inside the column's left edge, so the point falls in this column and not on
        // the border with its neighbour.
        const QPoint p(grade->columnViewportPosition(logica) + 3, 3);
        // A release is enough here. The held buttons are Qt::NoButton because by the time of a
        // release the right button is already up.
        QMouseEvent solta(QEvent::MouseButtonRelease, p, grade->viewport()->mapToGlobal(p), Qt::RightButton,
                          Qt::NoButton, Qt::NoModifier);
        // In a scroll area mouse events arrive at the viewport, so sending this to the grid itself
        // would take another path.
        QApplication::sendEvent(grade->viewport(), &solta);
    }
    QList<Visto> vistos;
};

TEST_F(InvoiceLogAndMenuTest, TheToolbarLogListsTheInvoicesOwnChangesUnderItsNumber)
{
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
    TfmNotaSaida form(*dm, 7);
    form.setDireitos(todos);
    // Saved once, then changed and saved again.
    const int id = notaGravada();
    // This second round of edit, post and gravar produces the "U" entry; the first saving produced
    // the "I".
    dm->QuNfSaida.edit();
    h().setValue("NF_PLACA", "ABC1234");
    h().post();
    gravar();
    // A decoy entry on the same table but for the next register. If the viewer filtered by table
    // alone, OUTRA would show up in the codes.
    exec(QStringLiteral("insert into TABLOG (TB_REGISTRO, COD_USUARIO, OPERACAO, NOME_TABELA, EMPRESA, "
                        "CHAVE_PRIMARIA, TB_CODIGO) values (gen_id(TABLOG, 1), 7, 'U', 'NotaSaida', '0001', "
                        "'NF_REGISTRO=%1', 'OUTRA')")
             .arg(id + 1));
    form.LocalizarRegistro(id);
    gravarVisores();

    // Without the right the button is hidden and opens nothing.
    EXPECT_TRUE(form.sbVerLog->isHidden());
    // The handler is called directly, since a hidden button cannot be clicked by a user. It must
    // check the right itself and not rely on the button being hidden.
    form.sbVerLogClick();
    EXPECT_TRUE(vistos.isEmpty());

    users::Rights comLog = todos;
    comLog.VisualizaLog = true;
    form.setDireitos(comLog);
    EXPECT_FALSE(form.sbVerLog->isHidden());
    form.sbVerLog->click();
    ASSERT_EQ(vistos.size(), 1);
    const Visto& v = vistos[0];
    EXPECT_EQ(v.tabela, "NOTASAIDA");
    // The key text has the form column=value, the same as in CHAVE_PRIMARIA, which is how the
    // entries are matched to the invoice.
    EXPECT_EQ(v.chave, QStringLiteral("NF_REGISTRO=%1").arg(id));
    EXPECT_EQ(v.campo, "NF_NUMERO");
    EXPECT_EQ(v.titulo, "Nf.Número");
    EXPECT_TRUE(v.tipo.isEmpty());
    // Newest first: the change, then the insert, both under the number; the
    // other invoice's entry is not listed.
    EXPECT_EQ(v.operacoes, (QStringList{"U", "I"}));
    EXPECT_EQ(v.codigos, (QStringList{"1", "1"}));
    // The entry alone does not say what changed. The changed fields are in CAMPLOG, joined by
    // TB_REGISTRO, and the new plate must be there exactly once.
    const int campos =
        scalar(QStringLiteral(
                   "select count(*) from CAMPLOG c join TABLOG t on t.TB_REGISTRO = c.TB_REGISTRO "
                   "where t.OPERACAO = 'U' and upper(t.NOME_TABELA) = 'NOTASAIDA' and c.CAMPO = 'NF_PLACA' "
                   "and c.VALOR_NOVO = 'ABC1234'"))
            .toInt();
    EXPECT_EQ(campos, 1);
}

TEST_F(InvoiceLogAndMenuTest, TheGridMenuActsOnTheFocusedGoodsOrServiceGridAndLogsTheCurrentItem)
{
    const int id = notaGravada();
    TfmNotaSaida form(*dm);
    auto* grades = new InvoiceItemsPanel(*dm);
    form.setItemGrids(grades);
    form.setDireitos(todos);
    form.LocalizarRegistro(id);
    form.resize(1100, 760);
    form.show();
    // Qt gives the keyboard focus to widgets of the active window, so without this the hasFocus
    // assertion below could fail.
    QApplication::setActiveWindow(&form);
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    QApplication::processEvents();

    // All three grids share one menu, so its actions must find out for themselves which grid they
    // are meant for.
    for (ui::TKvDBGrid* g : {grades->dbgProduto, grades->dbgServico, grades->dbgRemessa})
        EXPECT_EQ(g->popupMenu(), form.PopupMenu1) << g->objectName().toStdString();
    QStringList textos;
    for (QAction* a : form.PopupMenu1->actions())
        textos << a->text();
    EXPECT_EQ(textos, (QStringList{"Remover", "Configurar", "Restaurar", "Ver Log"}));

    // "Remover" hides the right-clicked column of the focused goods or service grid only.
    struct Caso {
        int pagina;
        ui::TKvDBGrid* grade;
        bool age;
    };
    // The third grid opens the same menu but is left alone by "Remover", hence its false.
    const Caso casos[] = {
        {0, grades->dbgProduto, true}, {1, grades->dbgServico, true}, {2, grades->dbgRemessa, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grade->objectName().toStdString());
        // The page comes first: a grid on a hidden page cannot hold the focus.
        grades->setPagina(c.pagina);
        QApplication::processEvents();
        c.grade->setFocus();
        QApplication::processEvents();
        // Without the focus "Remover" would have no grid to act on, and the third case would pass
        // for the wrong reason.
        ASSERT_TRUE(c.grade->hasFocus());
        cliqueDireito(c.grade, 2);
        ASSERT_EQ(c.grade->lastRightClickColumn(), 2);
        acao(form, "Remover")->trigger();
        // For the first two grids the column must be gone; for the third it must still be visible.
        EXPECT_EQ(c.grade->visibleAt(2), !c.age);
        // Shows the column again at the width it has, so the layout is whole for the steps that
        // follow.
        c.grade->setColumnLayout(2, c.grade->widthAt(2), true);
    }

    // The current goods item's log, named by its product, with the right only.
    gravarVisores();
    grades->setPagina(0);
    grades->dbgProduto->setFocus();
    EXPECT_FALSE(acao(form, "VerLog1")->isEnabled());
    // Triggered from code although it is disabled: still no viewer may open.
    acao(form, "VerLog1")->trigger();
    EXPECT_TRUE(vistos.isEmpty());
    users::Rights comLog = todos;
    comLog.VisualizaLog = true;
    form.setDireitos(comLog);
    EXPECT_TRUE(acao(form, "VerLog1")->isEnabled());
    acao(form, "VerLog1")->trigger();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0].tabela, "NOTASAIDAITENS");
    // An item's key has two parts, the invoice and the item's number in it, so equal numbers in
    // other invoices do not mix.
    EXPECT_EQ(vistos[0].chave, QStringLiteral("NF_REGISTRO=%1,IT_NUMERO=1").arg(id));
    EXPECT_EQ(vistos[0].campo, "IT_PRODUTO");
    EXPECT_EQ(vistos[0].titulo, "Produto");
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    takeShot(form, "TfmNotaSaida-itens-menu");
}

TEST_F(InvoiceLogAndMenuTest, AServiceInvoiceGoesToTheGenerationWithTheCompanysMunicipalInputs)
{
    exec("update EMPRESAS set EM_REG_ESPECIAL_TRIBUT = '3', EM_INCENTIVADOR_CULTURAL = '2', EM_CRT = 3");
    // The company gets two certificates. The request must carry 4F2A, the serial number of the
    // first, and not 99.
    exec("insert into CERTIFICADOS_NFE (ID, CECODEMP, CERTIFICADO, NUMEROSERIE) "
         "values (1, '0001', 'CERT', '4F2A')");
    exec("insert into CERTIFICADOS_NFE (ID, CECODEMP, CERTIFICADO, NUMEROSERIE) "
         "values (2, '0001', 'OUTRO', '99')");
    struct Caso {
        const char* status;
        const char* serie;
        bool servico;
        const char* crt;
        const char* optante;
        const char* statusRps;
    };
    // Tax regime 3 gives "2" for the Simples Nacional option and regime 1 gives "1", while the
    // invoice's status 1 or 2 passes through as the RPS status. In the goods row both are expected
    // empty.
    const Caso casos[] = {
        {"1", "2", true, "3", "2", "1"},
        {"2", "3", true, "1", "1", "2"},
        {"1", "4", false, "3", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.status).arg(c.servico).arg(c.crt).toStdString());
        exec(QStringLiteral("update EMPRESAS set EM_CRT = %1").arg(QLatin1String(c.crt)));
        dm->LocalizarRegistro(0);
        // Each pass saves under its own series, and the button part below uses 5, so no two
        // invoices of this test share one.
        const int id = notaGravada(c.status, c.serie);
        dm->LocalizarRegistro(id);
        // Set after the locate, so that it is the last word on the kind of invoice before the
        // request is built.
        dm->formulario.notaServico = c.servico;
        const nfe::GerarNfeRequest p = PedidoGeracaoNfe(*dm);
        EXPECT_EQ(p.Registro, id);
        EXPECT_EQ(p.NFSe, c.servico);
        // The company columns keep their values in the goods case too. It is the kind of invoice
        // that leaves the municipal inputs empty.
        EXPECT_EQ(p.RegimeEspecialTributacao, c.servico ? "3" : "");
        EXPECT_EQ(p.IncentivadorCultural, c.servico ? "2" : "");
        EXPECT_EQ(p.NumeroSerieCertificado, c.servico ? "4F2A" : "");
        EXPECT_EQ(p.OptanteSimplesNacional, QLatin1String(c.optante));
        EXPECT_EQ(p.StatusRps, QLatin1String(c.statusRps));
    }

    // The button hands the request on and names the invoice's client for the e-mail.
    dm->LocalizarRegistro(0);
    const int id = notaGravada("1", "5");
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.LocalizarRegistro(id);
    form.btnNFe->click();
    ASSERT_EQ(PedidosNfe::lista.size(), 1);
    EXPECT_EQ(PedidosNfe::lista[0].Registro, id);
    // SetUp emptied this value, so the code of client 1 must have been put there during the test.
    EXPECT_EQ(ClienteEmail(), "1");
}

}  // namespace
}  // namespace kv::test
