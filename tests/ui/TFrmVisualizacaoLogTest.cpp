/*
 * Checks the log viewer's two searches, for changes to operations and for invoices, against rows
 * written straight into the log tables. Each test fills the form's edit boxes, calls the search
 * method and reads the resulting data set or the grid models. Codes typed short are padded to
 * their stored width before they are used. The two searches end a day differently: operations stop
 * before its last minute, invoices run to its last second. Messages are caught by a scripted
 * answerer, so no box waits for a user.
 */
#include "ui/forms/TFrmVisualizacaoLog.h"
#include "db/DataSet.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <cstdlib>
#include <optional>

namespace kv::test {
namespace {

class VisualizacaoLogTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        boxes_.emplace();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (3, 'MARIA')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_REDUZIDO) VALUES (40, '0001', 'ALFA', "
             "'00012')");
        // Operation 0005 gets three rows on one day: a change at 09:00, one of movement type 3 at
        // 15:30, which the grids paint pink, and one at 23:59:30. The fourth row belongs to 0006
        // and is there to be filtered out.
        exec("INSERT INTO OPSAIDA_LOG (OD_REGISTRO, OD_CODIGO_OLD, OD_CODIGO_NEW, OD_DESCRICAO_OLD, "
             "OD_DESCRICAO_NEW, OD_DATA, US_REGISTRO, OD_TIPO_MOVIMENTACAO) VALUES (1, '0005', '0005', "
             "'VENDA', "
             "'VENDA A PRAZO', '2024-05-10 09:00:00', 3, 2)");
        exec("INSERT INTO OPSAIDA_LOG (OD_REGISTRO, OD_CODIGO_OLD, OD_DESCRICAO_OLD, OD_DATA, US_REGISTRO, "
             "OD_TIPO_MOVIMENTACAO) VALUES (1, '0005', 'VENDA A PRAZO', '2024-05-10 15:30:00', 3, 3)");
        exec("INSERT INTO OPSAIDA_LOG (OD_REGISTRO, OD_CODIGO_OLD, OD_DESCRICAO_OLD, OD_DATA, US_REGISTRO, "
             "OD_TIPO_MOVIMENTACAO) VALUES (1, '0005', 'TARDE', '2024-05-10 23:59:30', 3, 2)");
        exec("INSERT INTO OPSAIDA_LOG (OD_REGISTRO, OD_CODIGO_OLD, OD_DESCRICAO_OLD, OD_DATA, US_REGISTRO, "
             "OD_TIPO_MOVIMENTACAO) VALUES (2, '0006', 'OUTRA', '2024-05-10 10:00:00', 3, 2)");
        // Record, number, kind and client. Number 20 is written before 10, so a result of 10, 20
        // shows that the search sorts by number. Only 20 is both of kind S and of client 40.
        for (auto [reg, num, tipo, cli] :
             {std::tuple{1, 20, "S", 40}, std::tuple{2, 10, "S", 0}, std::tuple{3, 15, "M", 40}})
            exec(QString(
                     "INSERT INTO NOTASAIDA_LOG (NF_REGISTRO, NF_NUMERO, NF_TIPO, CFCODIGO, NF_DTAEMISSAO, "
                     "US_REGISTRO, NF_VLRTOTALNF) VALUES (%1, %2, '%3', %4, '2024-05-10 23:59:59', 3, 100)")
                     .arg(reg)
                     .arg(num)
                     .arg(tipo)
                     .arg(cli));
        exec("INSERT INTO NOTASAIDAITENS_LOG (NF_REGISTRO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO) VALUES (1, "
             "9, "
             "'000009', 'PARAFUSO')");
    }
    // Keeps the rows in the data set's order, so the sorting is checked together with the content.
    static QList<int> column(db::DataSet* ds, const char* field)
    {
        QList<int> r;
        for (ds->first(); !ds->eof(); ds->next())
            r << int(ds->field(field).asInteger());
        return r;
    }
    std::optional<ScriptedAnswerer> boxes_;
};

TEST_F(VisualizacaoLogTest, OperationsOfADayLeaveOutTheLastMinuteAndDeletedRowsArePink)
{
    ui::TFrmVisualizacaoLog form;
    form.pgLog->setCurrentIndex(2);
    form.edCodigoOp->setText("5");
    form.edDataOp->setText("10/05/2024");
    form.PesquisarOperacoes();
    EXPECT_EQ(form.edCodigoOp->text(), "0005");
    // Of the four rows, one falls out by its code and one by its time, which leaves 09:00 and
    // 15:30.
    EXPECT_EQ(form.operacoes()->recordCount(), 2);  // not the change at 23:59:30
    EXPECT_EQ(boxes_->count(), 0);
    // Both grids show the same two rows, so both must colour them alike: row 0 is the change on
    // white, row 1 the deletion on pink, with black text.
    for (QTableView* grid : {form.gridOpAntes, form.gridOpDepois}) {
        QAbstractItemModel* m = grid->model();
        EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        EXPECT_EQ(m->data(m->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(251, 215, 225));
        EXPECT_EQ(m->data(m->index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    }
    EXPECT_EQ(form.gridOpDepois->model()->data(form.gridOpDepois->model()->index(0, 2)).toString(),
              "VENDA A PRAZO");

    // A valid code without rows empties the list and gives one message; a text that is not a
    // number, further down, gets a different one.
    form.edCodigoOp->setText("7");
    form.PesquisarOperacoes();
    EXPECT_EQ(form.operacoes()->recordCount(), 0);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Nenhum registro encontrado.");
    form.edCodigoOp->setText("x");
    form.PesquisarOperacoes();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código invávlido."));

    // The picture is taken only when the variable names a folder. The search is repeated first
    // because the failed ones above left no rows to show.
    if (std::getenv("KORVANE_SCREENSHOTS")) {
        form.edCodigoOp->setText("5");
        form.PesquisarOperacoes();
        form.show();
        form.grab().save(QString::fromLocal8Bit(std::getenv("KORVANE_SCREENSHOTS")) +
                         "/visualizacao_log.png");
    }
}

TEST_F(VisualizacaoLogTest, InvoicesByKindWholeDayClientAndProduct)
{
    ui::TFrmVisualizacaoLog form;
    form.cbTipo->setCurrentIndex(2);  // Serviço
    form.PesquisarNotas();
    // Number 15 is of kind M and is left out.
    EXPECT_EQ(column(form.notas(), "NF_NUMERO"), (QList<int>{10, 20}));
    form.edDataNota->setText("10/05/2024");  // 23:59:59 is still the day
    form.PesquisarNotas();
    EXPECT_EQ(form.notas()->recordCount(), 2);

    form.edClienteNota->setText("12");
    // Validation comes before the search: it turns 12 into 00012, the CL_REDUZIDO of client 40.
    // The search then drops number 10, which has client 0.
    form.validarCliente(form.edClienteNota);
    EXPECT_EQ(form.edClienteNota->text(), "00012");
    form.PesquisarNotas();
    EXPECT_EQ(column(form.notas(), "NF_NUMERO"), (QList<int>{20}));
    // The only item seeded belongs to record 1, which is invoice 20, the one left in the list.
    EXPECT_EQ(form.itensNota()->recordCount(), 1);

    form.edClienteNota->setText("13");
    // An unknown client gives false, a message and an empty box, so the wrong code cannot go on
    // into a search.
    EXPECT_FALSE(form.validarCliente(form.edClienteNota));
    EXPECT_EQ(form.edClienteNota->text(), "");
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Cliente não cadastrado."));
}

}  // namespace
}  // namespace kv::test
