/*
 * Drives the client form as a user would, typing into its edits, clicking its buttons and
 * answering its dialogs, then reads the database to see what was stored. The fixture seeds two
 * companies that share one registry, adds a row to each lookup table the tests type codes for, and
 * opens a form with editing rights. A typical test starts a client with novoCliente, fills fields,
 * saves with BtnGravarClick and reads the row back by the key the form held. Message boxes are
 * recorded in boxes_, so a test clears them before a step whose count it checks. The company
 * configuration is shared by the whole process, so it is set before a form is built and reset
 * afterwards.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/ApplicationTitle.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ClientSaveService.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

// The client form of company 0001, whose clients live in the registry of
// company 0009 (shared with company 0002).
class ClientRegistryFieldsTest : public test::DatabaseTest {
protected:
    // The base runs first because the inserts need its database, and the form opens last, once the
    // company and the lookup rows are in place. The seeded codes are the ones the tests type
    // later: natureza 5102 is found by its code but stored by its key 12, and activity 7 is held
    // as '0007'.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        empresa(QStringLiteral("0001"));
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) values ('0001', 'MATRIZ', '0009')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) values ('0002', 'FILIAL', '0009')");
        exec("insert into CARIMBOSNF (CR_REGISTRO, CR_TITULO) values (3, 'CARIMBO TRES')");
        exec("insert into OBSERVACAO_PADRAO (OBS_REGISTRO, OBS_TITULO) values (4, 'NOTA PADRAO')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0007', 'COMERCIO')");
        exec("insert into BANCOS (BC_CODIGO, BC_DESCRICAO) values (1, 'BANCO UM')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (12, '5102', 'VENDA')");
        abrir();
    }
    // The modal driver goes first, since a test may have installed a lambda that refers to its own
    // locals, which are gone by now. The form is destroyed while the database fixture still
    // stands, and the global configuration returns to its defaults so that the next test doesn't
    // inherit this company.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // The registry code stays 0009 for whichever company is passed, which is what makes 0001 and
    // 0002 share their clients. Call it before abrir, so that the form is built under the new
    // company.
    static void empresa(const QString& codigo)
    {
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = codigo;
        c.EM_CLIENTECOD = QStringLiteral("0009");
    }
    // Replaces the current form, so a widget pointer taken before the call is dangling after it
    // and must be looked up again. The log right is off unless asked for; the four editing rights
    // are granted in both cases.
    void abrir(bool log = false)
    {
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        r.VisualizaLog = log;
        form_->setDireitos(r);
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    QLabel* rotulo(const char* nome) { return test::control<QLabel>(*form_, nome); }
    QRadioButton* radio(const char* nome) { return test::control<QRadioButton>(*form_, nome); }
    // A new client with what a save needs; not saved.
    void novoCliente(const QString& razao = QStringLiteral("ACME LTDA"))
    {
        form_->TBtnIncluirClick();
        // The last two digits, 81, are the correct check digits for the twelve before them, so the
        // document itself gives a save no reason to stop.
        test::typeInto(edit("DBEdCNPJ"), "11222333000181");
        test::typeInto(edit("DBEdCL_RAZAO"), razao);
        test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
        test::typeInto(edit("DBEdCL_CEP"), "01001000");
    }
    // Leaving the edit is what runs the lookups and the formatting: "7" typed into DBEdAT_CODIGO
    // becomes "0007" and fills its label on exit. Plain text fields can do with typeInto alone.
    void digitarESair(const char* nome, const QString& texto)
    {
        test::typeInto(edit(nome), texto);
        test::leaveEdit(edit(nome));
    }
    // The expression goes into the select list as it is, so a caller can join several columns with
    // || and compare them in one go. In SQL a single null operand makes the whole joined value
    // null, so one column left unsaved empties the result and fails the comparison.
    QString coluna(int chave, const QString& expressao)
    {
        return scalar(QStringLiteral("select %1 from CLIENTES where CFCODIGO = %2").arg(expressao).arg(chave))
            .toString();
    }
    // A row of `tabela` that names the client: its NOT NULL columns get
    // values of their type, CFCODIGO the client's key.
    void linhaDoCliente(const QString& tabela, int chave)
    {
        QSqlQuery q(db());
        // Asks Firebird's own catalogue which columns an insert can't leave out. A column may be
        // required by itself or through its domain, hence the two null flags, and CFCODIGO is
        // taken even where it may be null. Columns with a default of their own or a computed value
        // are left to the engine.
        q.prepare("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf "
                  "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                  "where rf.RDB$RELATION_NAME = ? and (coalesce(rf.RDB$NULL_FLAG, 0) = 1 or "
                  "coalesce(f.RDB$NULL_FLAG, 0) = 1 or trim(rf.RDB$FIELD_NAME) = 'CFCODIGO') "
                  "and rf.RDB$DEFAULT_SOURCE is null and f.RDB$COMPUTED_SOURCE is null");
        q.addBindValue(tabela);
        ASSERT_TRUE(q.exec());
        QStringList colunas, marcas;
        QVariantList valores;
        while (q.next()) {
            const QString c = q.value(0).toString();
            const int tipo = q.value(1).toInt();
            colunas << c;
            marcas << QStringLiteral("?");
            // The numbers are Firebird's type codes: 12 and 35 are date and timestamp, 13 is time,
            // 14 and 37 are fixed and varying text. The text is one character long so that it fits
            // the narrowest column. The rest take 900 plus the key, so client 50 yields 950, the
            // movement type that the delete test inserts beforehand.
            if (c == QLatin1String("CFCODIGO"))
                valores << chave;
            else if (tipo == 12 || tipo == 35)
                valores << QDateTime(QDate(2024, 1, 2), QTime());
            else if (tipo == 13)
                valores << QTime(10, 0);
            else if (tipo == 14 || tipo == 37)
                valores << QStringLiteral("1");
            else
                valores << 900 + chave;
        }
        insert(QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
               valores);
    }
    // Owned by the fixture; abrir replaces it and TearDown drops it before the database goes.
    std::unique_ptr<TfrmCadClient> form_;
};

// A full round trip. The columns are checked before the client is loaded again, so a failure shows
// whether the write or the display lost the value.
TEST_F(ClientRegistryFieldsTest, EveryFieldOfThePagesIsSavedAndShownAgain)
{
    novoCliente();
    // The form holds the new client's key before anything is saved, so it can be taken here and
    // used to find the row later.
    const int chave = form_->chaveEmMaos();
    // The extensions all differ, so two swapped columns would show: the three business ones must
    // join to 111213 and the two residential ones to 2122.
    const std::pair<const char*, const char*> textos[] = {
        {"DBEdCL_COD_ATEND", "AT-12"},
        {"DBEdCL_COMPRADOR", "JOAO COMPRAS"},
        {"DBEdCL_PROXIMIDADE", "AO LADO DA PRACA"},
        {"DBEdCL_CXPOSTAL", "1234"},
        {"DBEdCL_ZIPCODE", "90210"},
        {"DBEdCL_RAMALCOM1", "11"},
        {"DBEdCL_RAMALCOM2", "12"},
        {"DBEdCL_RAMALCOM3", "13"},
        {"DBEdCL_RAMALRES1", "21"},
        {"DBEdCL_RAMALRES2", "22"},
    };
    for (const auto& [nome, texto] : textos)
        test::typeInto(edit(nome), QString::fromUtf8(texto));
    digitarESair("DBEdCL_DATAANI", "15031980");
    // The new client withholds nothing; the choices are the user's.
    for (const char* n :
         {"rgDescontarINSSN", "rgDescontarIRRFN", "rgDescontarISSN", "rgDescontarContSocialN"})
        EXPECT_TRUE(radio(n)->isChecked()) << n;
    // ISS is left at No while the other three change, so the stored flags must read SSNS in the
    // order INSS, IRRF, ISS, social contribution. Four equal answers could not reveal a crossed
    // pair.
    for (const char* s : {"rgDescontarINSSS", "rgDescontarIRRFS", "rgDescontarContSocialS"})
        radio(s)->click();
    digitarESair("MaNo_Registro2", "5102");
    EXPECT_EQ(rotulo("lbNatureza")->text(), "VENDA");
    digitarESair("DBEdCR_REGISTRO", "3");
    digitarESair("DBEdCL_SEQCARIMBO", "2");
    digitarESair("DBEdOBS_REGISTRO", "4");
    digitarESair("DBEdAT_CODIGO", "7");
    form_->BtnGravarClick();
    // Stops here if the save was refused, and prints the last message box, which tells why.
    ASSERT_EQ(coluna(chave, "count(*)").toInt(), 1) << boxes_->last().text.toStdString();

    EXPECT_EQ(coluna(chave,
                     "CL_COD_ATEND || '|' || CL_COMPRADOR || '|' || CL_PROXIMIDADE || '|' || CL_CXPOSTAL "
                     "|| '|' || CL_ZIPCODE || '|' || CL_RAMALCOM1 || CL_RAMALCOM2 || CL_RAMALCOM3 || '|' "
                     "|| CL_RAMALRES1 || CL_RAMALRES2"),
              "AT-12|JOAO COMPRAS|AO LADO DA PRACA|1234|90210|111213|2122");
    // The date was typed as day, month and year without separators: 15031980 is stored as
    // 1980-03-15 and shown again as 15/03/1980.
    EXPECT_EQ(coluna(chave, "cast(CL_DATAANI as date)"), "1980-03-15");
    EXPECT_EQ(coluna(chave, "CL_DESCONTAR_INSS || CL_DESCONTAR_IRRF || CL_DESTACAR_ISS || "
                            "CL_DESCONTAR_CONTSOCIAL"),
              "SSNS");
    // The natureza column holds key 12 and not the typed 5102, while the activity column holds the
    // padded code 0007.
    EXPECT_EQ(coluna(chave,
                     "NO_REGISTRO || '|' || CR_REGISTRO || '|' || CL_SEQCARIMBO || '|' || OBS_REGISTRO || "
                     "'|' || AT_CODIGO"),
              "12|3|2|4|0007");

    // Loads the client from the database, so the checks below see stored values and not what was
    // left in the edits.
    form_->LocalizarRegistro(chave);
    for (const auto& [nome, texto] : textos)
        EXPECT_EQ(edit(nome)->text(), QString::fromUtf8(texto)) << nome;
    EXPECT_EQ(edit("DBEdCL_DATAANI")->text(), "15/03/1980");
    for (const char* s :
         {"rgDescontarINSSS", "rgDescontarIRRFS", "rgDescontarISSN", "rgDescontarContSocialS"})
        EXPECT_TRUE(radio(s)->isChecked()) << s;
    const std::pair<const char*, const char*> links[] = {{"lbNatureza", "VENDA"},
                                                         {"lbCarimbo", "CARIMBO TRES"},
                                                         {"lbObsPadrao", "NOTA PADRAO"},
                                                         {"lbAtividade", "COMERCIO"}};
    for (const auto& [nome, texto] : links)
        EXPECT_EQ(rotulo(nome)->text(), texto) << nome;
    EXPECT_EQ(edit("MaNo_Registro2")->text(), "5102");
}

// An unknown code must be reported twice, on leaving the edit and again on saving, and the form
// must stay in insert mode with no row written.
TEST_F(ClientRegistryFieldsTest, AnUnknownLinkedCodeKeepsTheFocusWithItsMessageAndStopsTheSave)
{
    struct Caso {
        const char* edit;
        const char* desconhecido;
        const char* mensagem;
        const char* conhecido;
        const char* mostrado;  // the code as the edit shows it
        const char* rotulo;
        const char* descricao;
        const char* coluna;
    };
    // The known codes also cover the formatting on exit: 3 and 4 stay as typed, 7 grows to 0007
    // and 1 to 001.
    const Caso casos[] = {
        {"DBEdCR_REGISTRO", "99", "CARIMBO inexistente.", "3", "3", "lbCarimbo", "CARIMBO TRES",
         "CR_REGISTRO"},
        {"DBEdOBS_REGISTRO", "98", "Observação-padrão inexistente.", "4", "4", "lbObsPadrao", "NOTA PADRAO",
         "OBS_REGISTRO"},
        {"DBEdAT_CODIGO", "55", "Atividade inexistente.", "7", "0007", "lbAtividade", "COMERCIO",
         "AT_CODIGO"},
        {"DBEdCL_BANCO", "237", "Banco inexistente.", "1", "001", "lbBanco", "BANCO UM", "BC_CODIGO"},
    };
    novoCliente();
    const int chave = form_->chaveEmMaos();
    test::control<QCheckBox>(*form_, "ChDebAutomarico")->click();  // opens the bank's group
    // The cases share one unsaved client, and each ends with a known code in its edit. The next
    // save can therefore complain only of the field now under test.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edit);
        boxes_->clear();
        digitarESair(c.edit, c.desconhecido);
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
        // The plain message dialog: the program's title.
        EXPECT_EQ(boxes_->last().caption, applicationTitle());
        EXPECT_EQ(rotulo(c.rotulo)->text(), "");
        // The save asks again and writes nothing.
        form_->BtnGravarClick();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(coluna(chave, "count(*)").toInt(), 0);
        EXPECT_EQ(form_->QuClientes->state(), db::DataSet::State::Insert);
        // The refused save must also bring forward the tab page that holds the bad field, or the
        // user would not see where the focus went.
        auto* paginas = test::control<QTabWidget>(*form_, "PaCoPadrao");
        EXPECT_TRUE(paginas->currentWidget()->isAncestorOf(edit(c.edit)));
        digitarESair(c.edit, c.conhecido);
        EXPECT_EQ(edit(c.edit)->text(), c.mostrado);
        EXPECT_EQ(rotulo(c.rotulo)->text(), c.descricao);
    }
    // With the four codes corrected the same client is saved at last, which shows that the
    // refusals left the form usable.
    form_->BtnGravarClick();
    EXPECT_EQ(coluna(chave, "CR_REGISTRO || '|' || OBS_REGISTRO || '|' || AT_CODIGO || '|' || BC_CODIGO"),
              "3|4|0007|001");
}

// Both 0 and 5 pass without a message, while 7 raises the error. The message doesn't block
// anything: the later save still stores 7. Its caption is the one that empresa puts in the
// configuration.
TEST_F(ClientRegistryFieldsTest, AStampSequenceAboveFiveWarnsAndIsKept)
{
    novoCliente();
    const int chave = form_->chaveEmMaos();
    for (const char* valido : {"0", "5"}) {
        boxes_->clear();
        digitarESair("DBEdCL_SEQCARIMBO", valido);
        EXPECT_EQ(boxes_->count(), 0) << valido;
    }
    digitarESair("DBEdCL_SEQCARIMBO", "7");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Valor inválido. Informe um numero de 1 a 5");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    form_->BtnGravarClick();
    EXPECT_EQ(coluna(chave, "CL_SEQCARIMBO"), "7");
}

// Each related table in turn gets one row of client 50, which alone must be enough to refuse the
// deletion.
TEST_F(ClientRegistryFieldsTest, ADeleteIsRefusedWhileAnyTableHoldsRowsOfTheClient)
{
    insert("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (?, '0009', ?, ?)",
           {50, "00050", "COM LANCAMENTOS"});
    // The key every required integer of a filler row takes, as a movement type
    // for the stock movements that must name one.
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (950, 'TESTE', "
         "'E')");
    int conferidas = 0;
    // The tables come from the service's own list, so one added there is tried here without a
    // change to this test.
    for (const QString& tabela : ClientSaveService::tabelasRelacionadas()) {
        SCOPED_TRACE(tabela.toStdString());
        // The modules that own some of these tables are not built yet.
        if (scalar(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = '%1'")
                       .arg(tabela))
                .toInt() == 0)
            continue;
        ++conferidas;
        linhaDoCliente(tabela, 50);
        // The client is loaded afresh for each table, because the delete button acts on the record
        // the form holds.
        form_->LocalizarRegistro(50);
        boxes_->clear();
        form_->TBtnExcluirClick();
        ASSERT_EQ(boxes_->count(), 1);  // no question: the refusal alone
        EXPECT_EQ(boxes_->last().text, "Existem lançamentos relacionados com esse cliente.\r\n Exclusão não "
                                       "permitida.");
        EXPECT_EQ(boxes_->last().caption, "KVMARLO");
        EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
        EXPECT_EQ(scalar("select count(*) from CLIENTES where CFCODIGO = 50").toInt(), 1);
        // Removed before the next round, so that a refusal can come only from the table being
        // tried.
        exec(QStringLiteral("delete from %1 where CFCODIGO = 50").arg(tabela));
    }
    // Absent tables are skipped, so without this lower bound the loop could pass having tried
    // nothing.
    EXPECT_GE(conferidas, 9);
    // With nothing left the question is the record tool bar's, and No keeps it.
    form_->LocalizarRegistro(50);
    boxes_->clear();
    // The answer is set before the click, because the question is raised and answered inside the
    // click handler.
    boxes_->reply(MessageButton::No);
    form_->TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir o registro ?");
    EXPECT_EQ(boxes_->last().caption, "Atenção");
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(scalar("select count(*) from CLIENTES where CFCODIGO = 50").toInt(), 1);
    boxes_->reply(MessageButton::Yes);
    form_->TBtnExcluirClick();
    EXPECT_EQ(scalar("select count(*) from CLIENTES where CFCODIGO = 50").toInt(), 0);
}

// The note is written by the form's own save and the contact straight into its table. The refusal
// must leave one row in each of the three tables.
TEST_F(ClientRegistryFieldsTest, AClientSavedWithANoteAndAContactCannotBeDeletedIntoOrphans)
{
    novoCliente();
    const int chave = form_->chaveEmMaos();
    form_->MeObs->setPlainText("LIGAR DEPOIS");
    form_->BtnGravarClick();
    insert("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) values (?, 1, 'RUI')", {chave});
    form_->LocalizarRegistro(chave);
    form_->TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().caption, "KVMARLO");
    for (const char* t : {"CLIENTES", "CLI_OBS", "CLICONTATOS"})
        EXPECT_EQ(
            scalar(QStringLiteral("select count(*) from %1 where CFCODIGO = %2").arg(t).arg(chave)).toInt(),
            1)
            << t;
}

TEST_F(ClientRegistryFieldsTest, TwoCompaniesSharingARegistryNeverGetTheSameReducedCode)
{
    novoCliente();
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "00001");
    form_->BtnGravarClick();
    ASSERT_EQ(scalar("select count(*) from CLIENTES where CECODEMP = '0009'").toInt(), 1);

    // The branch numbers over the shared registry, not over its own code.
    empresa(QStringLiteral("0002"));
    // The form is rebuilt after the company changes, so the second client is started under 0002.
    abrir();
    novoCliente(QStringLiteral("OUTRO LTDA"));
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "00002");
    // A code typed over one in use is refused.
    test::typeInto(edit("DBEdCL_REDUZIDO"), "1");
    // Leaving the edit only pads "1" to 00001; that the code is already taken comes out at the
    // save.
    form_->DBEdCL_REDUZIDOExit();
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "00001");
    // novoCliente typed the first client's document again, so it is changed here to keep the
    // reduced code as the clash under test.
    test::typeInto(edit("DBEdCNPJ"), "11444777000161");
    form_->BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(form_->QuClientes->state(), db::DataSet::State::Insert);
    EXPECT_EQ(scalar("select count(*) from CLIENTES").toInt(), 1);
    test::typeInto(edit("DBEdCL_REDUZIDO"), "2");
    form_->DBEdCL_REDUZIDOExit();
    form_->BtnGravarClick();
    // The inner select sorts the codes before list joins them, giving one string to compare.
    EXPECT_EQ(
        scalar("select list(CL_REDUZIDO, ',') from (select CL_REDUZIDO from CLIENTES order by 1)").toString(),
        "00001,00002");
}

TEST_F(ClientRegistryFieldsTest, AFailedSaveShowsTheServersText)
{
    novoCliente();
    // Longer than the column: the engine refuses the row.
    edit("DBEdCL_FANTASIA")->setMaxLength(60);
    // The text has 32 characters. The edit's own limit had to be raised first, or it would have
    // cut the text before the engine could refuse it.
    test::typeInto(edit("DBEdCL_FANTASIA"), "UM NOME DE FANTASIA LONGO DEMAIS");
    form_->BtnGravarClick();
    const QString texto = boxes_->last().text;
    EXPECT_TRUE(texto.startsWith("Não foi possível Gravar este registro no momento.\r"))
        << texto.toStdString();
    // More than five characters must follow the fixed sentence, which shows that the server's text
    // was appended without tying the test to its wording.
    EXPECT_GT(texto.size(), QString("Não foi possível Gravar este registro no momento.\r").size() + 5);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(scalar("select count(*) from CLIENTES").toInt(), 0);
}

TEST_F(ClientRegistryFieldsTest, VerLogFollowsTheRightAndOpensTheClientsLog)
{
    auto* verLog = test::control<QToolButton>(*form_, "sbVerLog");
    EXPECT_FALSE(verLog->isVisibleTo(form_.get()));
    abrir(true);
    // abrir destroyed the first form and its button, so the pointer is fetched again from the new
    // one.
    verLog = test::control<QToolButton>(*form_, "sbVerLog");
    EXPECT_TRUE(verLog->isVisibleTo(form_.get()));
    novoCliente();
    const int chave = form_->chaveEmMaos();
    form_->BtnGravarClick();
    form_->LocalizarRegistro(chave);
    QString titulo;
    QStringList entradas;
    // Stands in for the user while the dialog would be open: it reads the title and the log rows,
    // then returns Rejected to close it. The locals it fills must outlive the click below.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        if (auto* log = qobject_cast<ui::TfrmAnaliseLog*>(&d)) {
            db::DataSet& e = log->data().entries();
            for (e.first(); !e.eof(); e.next())
                entradas << e.value("OPERACAO").toString().trimmed() +
                                e.value("TB_CODIGO").toString().trimmed();
        }
        return int(QDialog::Rejected);
    });
    verLog->click();
    EXPECT_TRUE(titulo.startsWith("Análise de Log")) << titulo.toStdString();
    EXPECT_EQ(entradas, QStringList{"I00001"});
}

}  // namespace
}  // namespace kv::registries
