/*
 * Drives the title type form through its edits and buttons and checks both what the fields show
 * and what reaches the TIPOS table. Each test seeds rows with tipo, opens the form with abrir or
 * incluir, acts as a user would, and then reads the message boxes kept in boxes_, the form's query
 * QuTipos and the table itself through scalar. A type is identified by its key together with its
 * company, so several tests seed the same or a higher code in company 0002 to show that company
 * 0001 is not affected.
 */
#include "PayablesFixture.h"
#include "db/DataSet.h"
#include "finance/payables/forms/TfrmTipos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kv::finance::payables {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;

class TitleTypeFormTest : public test::PayablesFixture {
protected:
    // A new type of company 0001 started, as the user does.
    TfrmTipos& incluir()
    {
        auto& f = abrir<TfrmTipos>();
        // The insert is started before anything is typed, so the company entered next belongs to
        // the new record.
        clicar(f, "TBtnIncluir");
        typeInto(f.EdEmpresa, "1");
        // Leaving the field is what turns the typed 1 into 0001 and brings up the company's name.
        leaveEdit(f.EdEmpresa);
        return f;
    }
    // The first argument is pasted into the SELECT, so it may be an expression such as a CAST as
    // well as a column name. The code must be given padded, as stored, and the company is fixed at
    // 0001.
    QVariant coluna(const char* coluna, const char* codigo)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TIPOS WHERE CECODEMP = '0001' AND TP_CODIGO = '%2'")
                          .arg(coluna, codigo));
    }
};

TEST_F(TitleTypeFormTest, ANewTypeGetsTheNextCodeAndTheDefaultsAndSavesThem)
{
    // Codes are counted per company: 0012 is the highest of company 0001, so the new type gets
    // 0013. A count shared with company 0002 would give 0041.
    tipo(101, "0001", "0012");
    tipo(102, "0002", "0040");
    auto& f = incluir();
    EXPECT_EQ(f.EdEmpresa->text(), "0001");
    EXPECT_EQ(f.LbEmpresa->text(), "MATRIZ");
    EXPECT_EQ(f.DBEdCodigo->text(), "0013");
    for (QCheckBox* c : {f.DBChBaixaAutomatica, f.DBChMovBancaria, f.DBChDebPendentes, f.DBChCrePendentes,
                         f.DBChAltDataPagComp, f.DBChDiasForaSemana})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(f.opcaoPagamento(1)->isChecked());

    // Both groups write the one column: a tax guide clears the normal kind.
    f.opcaoPagamento(5)->click();
    EXPECT_FALSE(f.opcaoPagamento(1)->isChecked());
    EXPECT_TRUE(f.opcaoPagamento(5)->isChecked());
    typeInto(f.DBEdDescricao, "GPS");
    typeInto(f.EdVlrInicial, "10.5");  // the keypad's point types the comma
    leaveEdit(f.EdVlrInicial);
    typeInto(f.EdVlrFinal, "1500");
    leaveEdit(f.EdVlrFinal);
    EXPECT_EQ(f.EdVlrInicial->text(), "10,50");
    kv::test::takeShot(f, "TfrmTipos-new");  // only where KV_SHOTS asks for pictures
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->count(), 0) << textos().join("|").toStdString();
    EXPECT_EQ(coluna("TP_PAGAMENTO", "0013").toInt(), 5);
    // Cast to text in the database, the amount is compared with its stored four decimals and not
    // as a rounded double.
    EXPECT_EQ(coluna("CAST(TP_VLRFINAL AS VARCHAR(20))", "0013").toString(), "1500.0000");
    EXPECT_EQ(coluna("CAST(TP_VLRINCIAL AS VARCHAR(20))", "0013").toString(), "10.5000");
    // In SQL a null in any of the three columns makes the whole concatenation null, so NNN proves
    // that each flag was written.
    EXPECT_EQ(coluna("TP_BAIXA_AUTOMATICA || CT_MOVBANCARIA || TP_DIASFORASEMANA", "0013").toString(), "NNN");
    EXPECT_FALSE(f.QuTipos->isEditing());
    EXPECT_TRUE(f.QuTipos->isEmpty());  // the form is emptied

    // Shown again, the range comes back in Brazilian form.
    f.LocalizarRegistro(coluna("TP_REGISTRO", "0013").toInt(), "0001");
    EXPECT_EQ(f.EdVlrFinal->text(), "1.500,00");
    EXPECT_TRUE(f.opcaoPagamento(5)->isChecked());
}

TEST_F(TitleTypeFormTest, CodesArePaddedAndADuplicateIsRefusedAtSave)
{
    tipo(101, "0001", "0007");
    auto& f = incluir();
    typeInto(f.DBEdCodigo, "A1");
    leaveEdit(f.DBEdCodigo);
    EXPECT_EQ(boxes_->last().text, "Tipo Inválido.");
    EXPECT_EQ(boxes_->last().caption, "Supervisor");

    // The 7 is padded to 0007 before it is compared, so it meets the seeded row and the warning
    // comes on leaving the field.
    typeInto(f.DBEdCodigo, "7");
    leaveEdit(f.DBEdCodigo);
    EXPECT_EQ(f.DBEdCodigo->text(), "0007");
    EXPECT_EQ(boxes_->last().text, "Este tipo já foi cadastrado nesta empresa.");
    typeInto(f.DBEdDescricao, "OUTRO");
    // The warning on leaving does not block the user, so the save checks again; the record stays
    // in edit and nothing is inserted.
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, "Este tipo já foi cadastrado nesta empresa.");
    EXPECT_TRUE(f.QuTipos->isEditing());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TIPOS").toInt(), 1);

    // The field is not left through leaveEdit this time; the row must still be stored with the
    // padded 0008.
    typeInto(f.DBEdCodigo, "8");
    clicar(f, "BtnGravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TIPOS WHERE TP_CODIGO = '0008' AND CECODEMP = '0001'").toInt(), 1);
}

TEST_F(TitleTypeFormTest, BankMovementEnablesThePendingAndDateFlags)
{
    auto& f = incluir();
    EXPECT_FALSE(f.DBChDebPendentes->isEnabled());
    EXPECT_FALSE(f.DBChAltDataPagComp->isEnabled());
    f.DBChMovBancaria->click();
    EXPECT_TRUE(f.DBChDebPendentes->isEnabled());
    EXPECT_TRUE(f.DBChCrePendentes->isEnabled());
    EXPECT_TRUE(f.DBChAltDataPagComp->isEnabled());
    // Checked first, so that the click on pending credits has a flag to clear.
    f.DBChAltDataPagComp->click();
    f.DBChCrePendentes->click();  // pending credits: no typed settlement dates
    EXPECT_FALSE(f.DBChAltDataPagComp->isChecked());
    EXPECT_FALSE(f.DBChAltDataPagComp->isEnabled());
    // The record must change along with the check box, or the save would still write the old S.
    EXPECT_EQ(f.QuTipos->value("TP_ALTDATAPAGCOMP").toString(), "N");
    f.DBChMovBancaria->click();
    for (QCheckBox* c : {f.DBChDebPendentes, f.DBChCrePendentes, f.DBChAltDataPagComp})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
}

TEST_F(TitleTypeFormTest, AnotherCompanysKeyShowsAnEmptyForm)
{
    tipo(101, "0002", "0001");
    auto& f = abrir<TfrmTipos>();
    // Key 101 exists but belongs to company 0002, so the pair finds nothing.
    f.LocalizarRegistro(101, "0001");
    EXPECT_TRUE(f.QuTipos->isEmpty());
    EXPECT_EQ(f.EdEmpresa->text(), "");
    f.LocalizarRegistro(101, "0002");
    EXPECT_EQ(f.DBEdCodigo->text(), "0001");
    EXPECT_EQ(f.EdEmpresa->text(), "0002");
    EXPECT_EQ(f.LbEmpresa->text(), "FILIAL");

    // The search's answer "key - company" shows that company's row.
    f.pesquisaTipo = [] { return QStringLiteral("101 - 0002"); };
    f.LocalizarClick();
    EXPECT_EQ(f.QuTipos->value("TP_REGISTRO").toInt(), 101);
    // Both halves of the answer are empty; the form must drop row 101 and not go on showing it.
    f.pesquisaTipo = [] { return QStringLiteral(" - "); };  // nothing chosen
    f.LocalizarClick();
    EXPECT_TRUE(f.QuTipos->isEmpty());
}

TEST_F(TitleTypeFormTest, DeleteKeepsAUsedTypeAndRemovesTheShownRowAfterAnEdit)
{
    tipo(101, "0001", "0001");
    tipo(102, "0002", "0001");  // same code, other company
    tipo(103, "0001", "0002");
    titulo(1, 103);
    auto& f = abrir<TfrmTipos>();
    f.LocalizarRegistro(103, "0001");
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->last().text, "Não é possível excluir, pois existem titulos gravados que utilizam este tipo");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TIPOS WHERE TP_REGISTRO = 103").toInt(), 1);

    // An edit empties the company field; the delete still takes the row shown.
    f.LocalizarRegistro(101, "0001");
    clicar(f, "TBtnEditar");
    typeInto(f.DBEdDescricao, "RENOMEADO");
    clicar(f, "BtnGravar");
    EXPECT_EQ(f.EdEmpresa->text(), "");
    f.LocalizarRegistro(101, "0001");
    // With the company field blank, the delete can only go by the row shown. Going by code 0001
    // alone would also take key 102.
    f.EdEmpresa->clear();
    boxes_->reply(MessageButton::No);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->last().text, "Deseja excluir o tipo selecionado?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TIPOS").toInt(), 3);
    boxes_->reply(MessageButton::Yes);
    clicar(f, "TBtnExcluir");
    // The inner ORDER BY gives LIST a fixed order to read the keys in.
    EXPECT_EQ(scalar("SELECT LIST(TP_REGISTRO) FROM (SELECT TP_REGISTRO FROM TIPOS ORDER BY 1)").toString(), "102,103");
    EXPECT_FALSE(f.QuTipos->isOpen());
}

}  // namespace
}  // namespace kv::finance::payables
