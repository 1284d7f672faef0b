/*
 * Checks how typed ranges and order lists turn into the condition and order of a report query,
 * first through the functions of SelecaoDoRelatorio and then through the selection window. The
 * fixture's clients supply the rows, and a stored printer configuration sends the output to a
 * file. A window test saves a definition, selects it by description and system, fills the boxes
 * and clicks print. It then reads the file back, or checks that no file was made.
 */
#include "ReportFixture.h"

#include "common/TConfigurarImpressora.h"
#include "reportgen/ReportSelection.h"
#include "reportgen/forms/TFrmSelRelatorio.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TFgaRetornaEmpresa.h"
#include "support/QStringPrinting.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QCheckBox>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using S = SelecaoDoRelatorio;

class PrintModuleTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        arquivo_ = home() + "/modulo.prn";
        // The window is never handed this configuration: it has to be stored by Gravar before a
        // test prints.
        TConfigurarImpressora c;
        c.Tipo = "1";
        c.Linhas = 66;
        c.Porta = "1";
        c.PathImpressora = arquivo_;
        c.Gravar();
    }
    // Clients by name, selectable by registration date and city.
    int porCadastro(int quebras = 0)
    {
        // Returns the key of the saved definition. The default 0 leaves the break levels empty;
        // another value goes into quebras and fills level 0 alone, with the activity code.
        DefinicaoDoRelatorio d = nova("CLIENTES POR CADASTRO");
        d.linhasDetalhe = 40;
        d.quebras = quebras;
        if (quebras)
            d.niveis[0] = {"CLIENTES", "AT_CODIGO", false, false, "0", {}, {}};
        d.itens = {item(1, 1, "CLIENTES", "CL_RAZAO", 10, "NOME"), item(1, 12, "CLIENTES", "CL_CIDADE", 10, "CIDADE"),
                   item(1, 23, "CLIENTES", "AT_CODIGO", 4, "AT")};
        // Filter n feeds selection box n. The second name is in lower case, yet its box must still
        // be titled CLIENTES.CIDADE; the empty third leaves its box disabled.
        d.filtros = {"CLIENTES.CL_DATACAD", "clientes.cl_cidade", {}};
        return G::gravarRelatorio(d);
    }
    QString impresso() const
    {
        // A file that can't be opened gives an empty string, so a missing print fails the content
        // checks that follow.
        QFile f(arquivo_);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QString arquivo_;
};

// Only ranges with both ends count; dates dd/mm/yyyy include both days
// (also for a field with the time); values travel as parameters.
TEST_F(PrintModuleTest, TheSelectionsRanges)
{
    const std::array<QString, 3> filtros{"CLIENTES.CL_DATACAD", "CLIENTES.CL_CIDADE", "CLIENTES.CL_RAZAO"};
    // The first range lacks its end and the second has only blanks as its start: blanks count as
    // empty, so no Where is written at all.
    EXPECT_TRUE(S::condicao(filtros, {{{"01/03/2026", ""}, {"  ", "SANTOS"}, {}}}).texto.isEmpty());
    // Parameter numbers follow the box, not the count of ranges in use: with box 2 empty, box 3
    // still gets SELECAO3.
    const S::Condicao c = S::condicao(filtros, {{{"01/03/2026", "15/03/2026"}, {}, {"A'B", "Z"}}});
    EXPECT_EQ(c.texto, "Where CLIENTES.CL_DATACAD >= :SELECAO1_DE and CLIENTES.CL_DATACAD < :SELECAO1_ATE and "
                       "CLIENTES.CL_RAZAO between :SELECAO3_DE and :SELECAO3_ATE");
    EXPECT_EQ(c.parametros.value("SELECAO1_DE").toDate(), QDate(2026, 3, 1));
    // The typed end 15/03 travels as 16/03 and is compared with <, so a row of 15/03 at 18:00 is
    // taken and one of 16/03 at midnight is not.
    EXPECT_EQ(c.parametros.value("SELECAO1_ATE").toDate(), QDate(2026, 3, 16));
    EXPECT_EQ(c.parametros.value("SELECAO3_DE").toString(), "A'B");

    db::ReadOnlyQuery q("select CL_RAZAO from CLIENTES " + S::condicao(filtros, {{{"01/03/2026", "15/03/2026"}, {}, {}}}).texto +
                            " order by CL_RAZAO",
                        S::condicao(filtros, {{{"01/03/2026", "15/03/2026"}, {}, {}}}).parametros);
    q.open();
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString();
    EXPECT_EQ(nomes, (QStringList{"ALFA", "BETA"}));  // 28/02 and 16/03 left out

    // 31/02 has the right shape but is no calendar day, and 1503/2026 lacks a separator. One bad
    // end is enough to refuse the condition, and the exception gives the box number counted from
    // 1.
    for (const auto& [de, ate] : {std::pair{"31/02/2026", "15/03/2026"}, std::pair{"01/03/2026", "1503/2026"}}) {
        try {
            S::condicao(filtros, {{{de, ate}, {}, {}}});
            ADD_FAILURE() << de << " " << ate;
        } catch (const SelecaoInvalida& e) {
            EXPECT_EQ(e.selecao(), 1);
            EXPECT_TRUE(e.mensagem().contains("Seleção 1"));
        }
    }
    // A stored selection outside the dictionary is refused by name.
    EXPECT_THROW(S::condicao({"CLIENTES.CL_EMAIL", {}, {}}, {{{"A", "B"}, {}, {}}}), CampoDoRelatorioInvalido);
}

TEST_F(PrintModuleTest, OrderListsTakeBoxTitlesOnce)
{
    std::array<QString, 3> listas;
    // List numbers count from 1. The second drop takes the title out of list 1, so a column can't
    // stand twice in the order.
    S::soltar(listas, 1, "CLIENTES.CIDADE");
    S::soltar(listas, 2, "CLIENTES.CIDADE");
    EXPECT_EQ(listas, (std::array<QString, 3>{"", "CLIENTES.CIDADE", ""}));
    EXPECT_EQ(S::caixaDaOrdem(listas, "CLIENTES.CIDADE"), 2);
    EXPECT_EQ(S::caixaDaOrdem(listas, "OUTRO"), 0);
    const std::array<QString, 3> titulos{"CLIENTES.CADASTRO", "CLIENTES.CIDADE", "X"};
    const std::array<QString, 3> filtros{"CLIENTES.CL_DATACAD", "CLIENTES.CL_CIDADE", ""};
    // The order of the third argument decides: the city leads although it is the second filter. A
    // title's place in titulos picks the column in filtros, and an unknown title is skipped
    // without leaving a stray comma.
    EXPECT_EQ(S::ordem(titulos, filtros, {"CLIENTES.CIDADE", "NAO EXISTE", "CLIENTES.CADASTRO"}),
              "CLIENTES.CL_CIDADE,CLIENTES.CL_DATACAD");
    EXPECT_EQ(S::tituloDaSelecao("clientes.cl_cidade"), "CLIENTES.CIDADE");
    EXPECT_EQ(S::tituloDaSelecao("CLIENTES.NADA"), "CLIENTES.NADA");
}

// The window: choosing a definition titles its boxes from the dictionary,
// a break definition disables the order lists, and printing selects and
// orders the rows.
TEST_F(PrintModuleTest, TheWindowPrintsTheChosenDefinition)
{
    const int semQuebra = porCadastro();
    TFrmSelRelatorio f;
    f.ChVisualizar->setChecked(false);
    f.SelecionarRelatorio("clientes por cadastro", "kvmarlo");
    EXPECT_EQ(f.registro(), semQuebra);
    EXPECT_EQ(f.GbSelecao[0]->title(), "CLIENTES.CADASTRO");
    EXPECT_EQ(f.GbSelecao[1]->title(), "CLIENTES.CIDADE");
    EXPECT_FALSE(f.GbSelecao[2]->isEnabled());
    EXPECT_TRUE(f.CbOrdem[0]->isEnabled());
    EXPECT_FALSE(f.CbOrdem[2]->isEnabled());

    f.SoltarNaOrdem(2, 1);
    f.SoltarNaOrdem(2, 2);
    EXPECT_EQ(f.CbOrdem[0]->currentText(), "");
    EXPECT_EQ(f.CbOrdem[1]->currentText(), "CLIENTES.CIDADE");
    f.CbOrdem[0]->setCurrentText("DIGITADO");  // equals no title: ignored
    f.EdInicial[0]->setText("01/03/2026");
    f.EdFinal[0]->setText("16/03/2026");
    kv::test::takeShot(f, "h118-modulo-impressao");
    ASSERT_TRUE(f.BtImprimirClick());
    const QString saida = impresso();
    // The name fills columns 1 to 10 and the city starts at 12, so seven blanks follow BETA.
    const qsizetype beta = saida.indexOf("BETA       CAMPINAS");
    const qsizetype alfa = saida.indexOf("ALFA       CAMPINAS");
    const qsizetype gama = saida.indexOf("GAMA       SANTOS");
    // The order is by city alone. CAMPINAS comes before SANTOS, so GAMA must follow ALFA, but ALFA
    // and BETA share a city and may come either way round.
    EXPECT_GE(beta, 0);
    EXPECT_GE(alfa, 0);
    EXPECT_GT(gama, alfa);
    EXPECT_FALSE(saida.contains("DELTA"));
    EXPECT_TRUE(saida.contains("CLIENTES POR CADASTRO"));  // the page header

    // This definition has the same description as the first one, so a copy without the loaded key
    // gets a name of its own for the window to find.
    DefinicaoDoRelatorio d = DefinicaoDoRelatorio::carregar(porCadastro(1));
    d.descricao = "COM QUEBRA";
    d.registro = 0;
    G::gravarRelatorio(d);
    f.SelecionarRelatorio("COM QUEBRA", "KVMARLO");
    for (QComboBox* cb : f.CbOrdem)
        EXPECT_FALSE(cb->isEnabled());
}

TEST_F(PrintModuleTest, AnInvalidDatePrintsNothing)
{
    porCadastro();
    TFrmSelRelatorio f;
    f.ChVisualizar->setChecked(false);
    f.SelecionarRelatorio("CLIENTES POR CADASTRO", "KVMARLO");
    f.EdInicial[0]->setText("32/03/2026");
    f.EdFinal[0]->setText("16/03/2026");
    // Only the start date is wrong, and the click must stop before any output: it returns false,
    // shows one message with the text as typed, and creates no file.
    EXPECT_FALSE(f.BtImprimirClick());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Data inválida na Seleção 1: 32/03/2026");
    EXPECT_FALSE(QFile::exists(arquivo_));
}

// In the payroll module the company is asked first and printed in the
// page header.
TEST_F(PrintModuleTest, PayrollAsksTheCompanyForTheHeader)
{
    insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ) VALUES (?, ?, ?)",
           {"0001", "FOLHA UM LTDA", "11111111000111"});
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'RH')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    test::LoggedUserSession sessao(7);
    porCadastro();
    int perguntas = 0;
    // Answers each modal dialog in place of a user. Company dialogs are counted, to prove below
    // that the question came exactly once.
    ModalRunner::setDriver([&perguntas](QDialog& d) {
        d.show();
        if (auto* f = qobject_cast<ui::TFgaRetornaEmpresa*>(&d)) {
            ++perguntas;
            auto* edit = d.findChild<QLineEdit*>("EdCodigo");
            test::typeInto(edit, "1");
            test::leaveEdit(edit);
            f->BtnOkClick();
        }
        // A dialog closed by its own OK keeps its result; one still open is rejected, so the test
        // can't hang on it.
        if (d.isVisible())
            d.reject();
        return d.result();
    });
    TFrmSelRelatorio f;
    f.Programa = "KVFOLHA";
    f.ChVisualizar->setChecked(false);
    f.SelecionarRelatorio("CLIENTES POR CADASTRO", "KVMARLO");
    const bool impresso = f.BtImprimirClick();
    // The driver holds a reference to the local perguntas. It is removed before the ASSERT,
    // because a failing ASSERT returns at once and would leave the driver installed.
    ModalRunner::setDriver({});
    ASSERT_TRUE(impresso);
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(this->impresso().contains("FOLHA UM LTDA"));
}

}  // namespace
}  // namespace kv::reportgen
