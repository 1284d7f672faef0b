/*
 * Checks which audit entries the log viewer lists, in what order and with which changed fields.
 * Entries come either from real edits through a TKvQuery or from rows that logEntry() puts
 * straight into TABLOG, which allows any company, date or kind. Some tests open the viewer through
 * its entry functions and read it in the modal driver; others use AnaliseLogData alone, where no
 * form is needed. The field list follows the cursor of the entry list, so the order of reading
 * matters.
 */
#include "AuditFixture.h"

#include "ui/AnaliseLogData.h"
#include "ui/forms/TfrmAnaliseLog.h"

#include "platform/gui/ModalRunner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

using ui::AnaliseLogData;
using ui::AuditLogRequest;
using ui::CompanyScope;
using ui::TfrmAnaliseLog;
using ui::TKvQuery;

class TfrmAnaliseLogTest : public AuditFixture {
protected:
    void SetUp() override
    {
        AuditFixture::SetUp();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'BIA')");
        // Only this table and its IT_QTDE column get a description. Columns without one, such as
        // IT_PRODUTO, are listed by their own name.
        exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (50, 'PEDIDOITENS', 'Itens "
             "do Pedido')");
        exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (50, 'IT_QTDE', "
             "'Quantidade')");
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        AuditFixture::TearDown();
    }

    // A null empresa is written as SQL NULL, an entry that belongs to no company. The table goes
    // in as PedidoItens while request() asks for PEDIDOITENS, so the tests also rely on case being
    // ignored.
    void logEntry(const QString& empresa, const QString& chave,
                  const QString& dataHora = "2024-03-01 10:00:00", int usuario = 7, const QString& tipo = "",
                  const QString& codigo = "")
    {
        // The second arg() call fills five places in one pass, so a percent sign inside a key is
        // not taken for another place. Its arguments follow the order of the columns: company,
        // key, code, kind, date.
        exec(QString(
                 "INSERT INTO TABLOG (TB_REGISTRO, COD_USUARIO, OPERACAO, NOME_TABELA, EMPRESA, "
                 "CHAVE_PRIMARIA, "
                 "TB_CODIGO, TB_TIPO, DATAHORA) VALUES (GEN_ID(TABLOG, 1), %1, 'U', 'PedidoItens', %2, '%3', "
                 "'%4', '%5', '%6')")
                 .arg(usuario)
                 .arg(empresa.isNull() ? "NULL" : "'" + empresa + "'", chave, codigo, tipo, dataHora));
    }

    // An empty key asks for the whole table and not for one row. The kind and the code column stay
    // empty until a test sets them.
    static AuditLogRequest request(const QString& key, CompanyScope companies = CompanyScope::everyCompany())
    {
        return {"PEDIDOITENS", key, {}, {}, {}, companies};
    }

    // "column:column..." of every entry, in the listed order.
    static QStringList entryRows(db::DataSet& entries, const QStringList& columns)
    {
        QStringList rows;
        for (entries.first(); !entries.eof(); entries.next()) {
            QStringList cells;
            for (const QString& c : columns)
                cells << entries.field(c).asString();
            rows << cells.join(':');
        }
        // The cursor goes back to the first row, so a caller can step on with next() and land on
        // the second entry.
        entries.first();
        return rows;
    }
};

TEST_F(TfrmAnaliseLogTest, VerLogListsTheRowsEntriesNewestFirstWithTheChangedFields)
{
    TKvQuery q;
    prepare(q);
    // Item 4 belongs to another row, and its insertion must not show up. It is added first so that
    // item 3 is the current row when edit() runs.
    addItem(q, 120, 4, "OUTRO");
    addItem(q, 120, 3, "P1", 5);
    q.edit();
    q.setValue("IT_QTDE", 6);
    q.setValue("IT_PRODUTO", "P2");
    q.post();

    QStringList entries, fields, titles;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& viewer = dynamic_cast<TfrmAnaliseLog&>(d);
        titles << viewer.windowTitle();
        db::DataSet& e = viewer.data().entries();
        entries = entryRows(e, {"DESC_OPERACAO", "US_NOME", "NOME_TABELA", "CODIGO"});
        // The fields are those of the entry under the cursor: first the edit, then, after next(),
        // the insertion.
        fields = entryRows(viewer.data().fields(), {"DESCRICAO", "VALOR_ANTIGO", "VALOR_NOVO"});
        e.next();
        fields << entryRows(viewer.data().fields(), {"DESCRICAO", "VALOR_ANTIGO", "VALOR_NOVO"});
        return int(QDialog::Accepted);
    });
    ui::VerLog(q, CompanyScope::everyCompany());

    EXPECT_EQ(titles, QStringList{"Análise de Log - [Itens do Pedido]"});
    EXPECT_EQ(entries, (QStringList{"Alteração:ANA:Itens do Pedido:", "Inserção:ANA:Itens do Pedido:"}));
    // An edit lists just the columns that changed. An insertion lists its columns with an empty
    // old value, hence the two colons in a row.
    EXPECT_EQ(fields, (QStringList{"IT_PRODUTO:P1:P2", "Quantidade:5:6",  // the edit
                                   "PV_REGISTRO::120", "IT_NUMERO::3", "IT_PRODUTO::P1", "Quantidade::5"}));
}

TEST_F(TfrmAnaliseLogTest, OnlyEntriesOfTheAllowedCompaniesAreListed)
{
    const QString key = "PV_REGISTRO=120,IT_NUMERO=3";
    logEntry("0001", key);
    logEntry("0002", key);
    logEntry(QString(), key);
    // Same company but another item: listed by mistake, it would add a second 0001 to the first
    // two cases.
    logEntry("0001", "PV_REGISTRO=120,IT_NUMERO=4");

    struct Case {
        CompanyScope scope;
        QStringList companies;
    };
    // The empty text is the entry without a company, which appears in all four cases. A scope of
    // no companies is not the same as everyCompany(): it leaves that entry alone.
    const Case cases[] = {
        {CompanyScope::everyCompany(), {"", "0001", "0002"}},
        {CompanyScope::only({"0001"}), {"", "0001"}},
        {CompanyScope::only({"0002", "0003"}), {"", "0002"}},
        {CompanyScope::only({}), {""}},
    };
    for (const Case& c : cases) {
        AnaliseLogData data(request(key, c.scope));
        data.open();
        QStringList companies = entryRows(data.entries(), {"EMPRESA"});
        // The entries share one date and time, so their order says nothing and is sorted away.
        companies.sort();
        EXPECT_EQ(companies, c.companies) << c.scope.codes.join(',').toStdString();
    }
}

TEST_F(TfrmAnaliseLogTest, AKindFiltersEntriesIgnoringBlanks)
{
    const QString key = "PV_REGISTRO=120,IT_NUMERO=3";
    logEntry("0001", key, "2024-03-01 10:00:00", 7, " P ");
    logEntry("0001", key, "2024-03-01 10:00:00", 7, "S");
    AuditLogRequest r = request(key);
    r.tipo = "P";
    AnaliseLogData data(r);
    data.open();
    // Blanks are ignored in the comparison, but the stored text is shown with them.
    EXPECT_EQ(entryRows(data.entries(), {"TB_TIPO"}), QStringList{" P "});
}

TEST_F(TfrmAnaliseLogTest, AnEntryWithoutItsOwnCodeShowsTheRowsCurrentCode)
{
    // The dates fall from one entry to the next, so the list keeps the order of insertion. The
    // first takes PROD-9 from the row, the second keeps its own PROPRIO although the row has a
    // code, and the third has no row left and stays empty.
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'PROD-9', 1, NULL)");
    logEntry("0001", "PV_REGISTRO=120,IT_NUMERO=3", "2024-03-03 10:00:00");
    logEntry("0001", "PV_REGISTRO=120,IT_NUMERO=3", "2024-03-02 10:00:00", 7, "", "PROPRIO");
    logEntry("0001", "PV_REGISTRO=120,IT_NUMERO=8", "2024-03-01 10:00:00");  // row deleted since
    AuditLogRequest r = request({});
    r.codeField = "IT_PRODUTO";
    r.codeTitle = "Produto";
    AnaliseLogData data(r);
    // User 0 with no dates sets no limit: the entries of user 7 are listed.
    data.localizar(0, {}, {});
    EXPECT_EQ(entryRows(data.entries(), {"CODIGO"}), (QStringList{"PROD-9", "PROPRIO", ""}));
}

TEST_F(TfrmAnaliseLogTest, LocalizarListsTheWholeTableByUserAndDateRange)
{
    // The times sit on the edges of the ranges: the first and the last second of a day, and
    // midnight just after.
    logEntry("0001", "PV_REGISTRO=1,IT_NUMERO=1", "2024-03-01 00:00:00", 7);
    logEntry("0001", "PV_REGISTRO=1,IT_NUMERO=2", "2024-03-05 23:59:59", 8);
    logEntry("0001", "PV_REGISTRO=1,IT_NUMERO=3", "2024-03-06 00:00:00", 7);
    logEntry("0001", "PV_REGISTRO=1,IT_NUMERO=4", "2024-02-29 23:59:59", 8);

    struct Case {
        const char* inicial;
        const char* final_;
        const char* usuario;
        QStringList entries;  // CHAVE_PRIMARIA's item numbers, newest first
    };
    // In the first case the last day counts in full: item 2 at 23:59:59 on the 5th is in, item 3
    // at midnight on the 6th is out, and item 4 falls one second before the range.
    const Case cases[] = {
        {"01/03/2024", "05/03/2024", "", {"2", "1"}},
        {"01/03/2024", "", "", {"3", "2", "1", "4"}},  // one date alone sets no range
        {"", "", "BIA", {"2", "4"}},
        {"01/03/2024", "06/03/2024", "ANA", {"3", "1"}},
    };
    for (const Case& c : cases) {
        QStringList listed;
        ModalRunner::setDriver([&](QDialog& d) {
            auto& viewer = dynamic_cast<TfrmAnaliseLog&>(d);
            // Opened for a whole table, the viewer lists nothing until a search is run.
            EXPECT_EQ(viewer.data().entries().recordCount(), 0);
            viewer.findChild<QLineEdit*>("EdDataInicial")->setText(c.inicial);
            viewer.findChild<QLineEdit*>("EdDataFinal")->setText(c.final_);
            auto* users = viewer.findChild<QComboBox*>("CbUsuario");
            users->setCurrentIndex(users->findText(c.usuario));
            viewer.findChild<QPushButton*>("BtLocalizar")->click();
            // The part after the last equals sign is the item number: PV_REGISTRO=1,IT_NUMERO=2
            // gives 2.
            for (const QString& key : entryRows(viewer.data().entries(), {"CHAVE_PRIMARIA"}))
                listed << key.section('=', -1);
            return int(QDialog::Accepted);
        });
        TKvQuery q;
        prepare(q);
        ui::VerLogCodigo(q, "IT_PRODUTO", "Produto", "", CompanyScope::everyCompany());
        EXPECT_EQ(listed, c.entries) << c.inicial << "-" << c.final_ << " " << c.usuario;
    }
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TfrmAnaliseLogTest, AnInvalidDateIsReportedAsAnError)
{
    logEntry("0001", "PV_REGISTRO=1,IT_NUMERO=1");
    TfrmAnaliseLog viewer(request({}));
    // The text is shaped like a date, but February has no day 31. The other date is valid, so the
    // error can come from this one alone.
    viewer.findChild<QLineEdit*>("EdDataInicial")->setText("31/02/2024");
    viewer.findChild<QLineEdit*>("EdDataFinal")->setText("01/03/2024");
    // The method is called directly on a form that is never shown. The failure must arrive as a
    // message box and not as an exception.
    viewer.BtLocalizarClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
}

}  // namespace
}  // namespace kv::test
