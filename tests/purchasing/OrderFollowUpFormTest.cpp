/*
 * Drives the approval form and the order consultation form through their widgets and handlers,
 * then compares grids, labels and database rows with what was saved. Orders come from
 * pedidoGravado and receipts from recebido, so a test must create them before LocalizarClick fills
 * the grids. Message boxes are answered and recorded by boxes_: a reply is set before the click
 * that asks for it, and textos() reads back all texts shown since the last clear. The last test
 * also unpacks an exported sheet to check how its cells are stored.
 */
#include "OrderFollowUpFixture.h"
#include "purchasing/forms/PainelFiltroPedidos.h"
#include "purchasing/forms/GradePedidos.h"
#include "purchasing/forms/TfrmAprovacaoPedCompra.h"
#include "purchasing/forms/TfrmConsultaPedidoCompra.h"
#include "purchasing/forms/TfrmPedidoCompra.h"
#include "platform/gui/ModalRunner.h"
#include <QDialog>
#include "common/SpreadsheetExport.h"
#include "support/FormDriving.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace kv::purchasing {
namespace {

using kv::test::leaveEdit;
using kv::test::takeShot;

class OrderFollowUpFormTest : public test::OrderFollowUpFixture {
protected:
    void SetUp() override
    {
        OrderFollowUpFixture::SetUp();
        // The three zeros go with the three decimals expected later, such as "2,000" for a
        // quantity of 2.
        configuracaoEmpresa().casasEntrada = QStringLiteral("000");
        hoje_ = QDate::currentDate();
    }
    QStringList textos()
    {
        QStringList t;
        // Reads the whole record without clearing it, so a later comparison has to include the
        // earlier texts unless boxes_->clear() ran in between.
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    static QStringList coluna(QTableWidget* g, int c)
    {
        QStringList t;
        // Every row needs an item in column c, because the pointer from item() is used without a
        // check.
        for (int r = 0; r < g->rowCount(); ++r)
            t << g->item(r, c)->text();
        return t;
    }
    QDate hoje_;
};

TEST_F(OrderFollowUpFormTest, ApprovalDefaultsRightsAndEmptyList)
{
    TfrmAprovacaoPedCompra form;
    const QDate primeiro(hoje_.year(), hoje_.month(), 1);
    EXPECT_EQ(form.Filtro->EdEmissaoInicial->text(), primeiro.toString("dd/MM/yyyy"));
    // One month on and one day back gives the last day for months of any length: from 01/02/2024
    // it goes to 01/03/2024 and back to 29/02/2024.
    EXPECT_EQ(form.Filtro->EdEmissaoFinal->text(), primeiro.addMonths(1).addDays(-1).toString("dd/MM/yyyy"));
    EXPECT_TRUE(form.RbEmAprovacao->isChecked());
    EXPECT_FALSE(form.BtnAprovar->isEnabled()) << "no rights read for this user";
    EXPECT_FALSE(form.BtnRejeitar->isEnabled());
    users::Rights r;
    // Incluir alone governs approval here; the reject button stays disabled with the other rights
    // left at their defaults.
    r.Incluir = true;
    form.setDireitos(r);
    EXPECT_TRUE(form.BtnAprovar->isEnabled());
    EXPECT_FALSE(form.BtnRejeitar->isEnabled());

    // The handlers are called directly, so RejeitarClick runs although its button is disabled. No
    // search was made, and each handler refuses the empty list with its own text.
    form.AprovarClick();
    form.RejeitarClick();
    EXPECT_EQ(textos(), (QStringList{"Selecione a Compra a ser Aprovada!!!", "Não Existem Compras Selecionadas!!!"}));
}

TEST_F(OrderFollowUpFormTest, ApprovingAsksOnceAndAReceivedOrderIsRefused)
{
    const int oc = pedidoGravado(hoje_);
    const int recebidoPedido = pedidoGravado(hoje_);
    // Receives one unit of item 1 on invoice 10. This receipt also leaves the order approved,
    // which is why the default filter finds just the other one.
    recebido(recebidoPedido, 1, 1, 10, hoje_);
    TfrmAprovacaoPedCompra form;
    form.LocalizarClick();
    EXPECT_EQ(form.GridPedido->rowCount(), 1) << "the received order was approved first";
    form.RbTodos->setChecked(true);
    form.LocalizarClick();
    ASSERT_EQ(form.GridPedido->rowCount(), 2);
    QStringList situacoes = coluna(form.GridPedido, 4);
    // Sorted before comparing, so the check does not depend on which order the search lists first.
    situacoes.sort();
    EXPECT_EQ(situacoes, (QStringList{"Aprovado", "Em Aprovação"}));
    EXPECT_EQ(form.GridPedido->item(0, 5)->text(), "100,00");
    ASSERT_EQ(form.GridItens->rowCount(), 1);
    EXPECT_EQ(form.GridItens->item(0, 1)->text(), "2,000");
    takeShot(form, "purchase_approval");

    // Finds the row of the order without an invoice. With two rows, 1 - linhaLivre is then the
    // received one.
    const int linhaLivre = form.pedidos()[0].OC_REGISTRO == oc ? 0 : 1;
    form.GridPedido->setCurrentCell(linhaLivre, 0);
    // The answer must be waiting before AprovarClick, since the question is asked inside that
    // call.
    boxes_->reply(MessageButton::Yes);
    form.AprovarClick();
    EXPECT_EQ(textos(), QStringList{QString("Deseja Aprovar o Pedido Nº %1 ?").arg(NumeroSeisDigitos(numeroDe(oc)))});
    EXPECT_EQ(form.GridPedido->item(linhaLivre, 4)->text(), "Aprovado") << "the row keeps showing its new situation";
    // The stored row is read as well as the grid: status 1, the form's approval date and user 7,
    // joined by spaces. The cast drops any time of day before the date is compared.
    EXPECT_EQ(linhas(QString("SELECT OC_STATUS, CAST(OC_DTAAPROVACAO AS DATE), US_REGISTRO FROM ORDCOMPRA "
                             "WHERE OC_REGISTRO = %1")
                         .arg(oc)),
              QStringList{QString("1 %1 7").arg(form.dataAprovacao().toString(Qt::ISODate))});
    // The first question is removed from the record, so an empty list proves that the second
    // approval asked nothing.
    boxes_->clear();
    form.AprovarClick();
    EXPECT_TRUE(textos().isEmpty()) << "an approved order is approved again without a question";

    // An order with an entry invoice can be neither approved nor rejected. Both handlers give the
    // same text, and the status is still 1 afterwards.
    form.GridPedido->setCurrentCell(1 - linhaLivre, 0);
    form.AprovarClick();
    form.RejeitarClick();
    EXPECT_EQ(textos(), (QStringList{"Nota de entrada já existente para este pedido!!!",
                                     "Nota de entrada já existente para este pedido!!!"}));
    EXPECT_EQ(linhas(QString("SELECT OC_STATUS FROM ORDCOMPRA WHERE OC_REGISTRO = %1").arg(recebidoPedido)),
              QStringList{"1"}) << "still as approved";
}

TEST_F(OrderFollowUpFormTest, FilterFieldsCheckPadAndRefuseWrongInput)
{
    TfrmAprovacaoPedCompra form;
    PainelFiltroPedidos& f = *form.Filtro;
    f.EdEmpresa->setText("1");
    // Leaving the field looks the code up: "1" is padded to "0001" and the name is filled in. An
    // unknown code returns false and empties both code and name, so no stale name stays beside a
    // blank code.
    EXPECT_TRUE(f.SairCampo(f.EdEmpresa));
    EXPECT_EQ(f.EdEmpresa->text(), "0001");
    EXPECT_EQ(f.EdNomeEmpresa->text(), "MATRIZ");
    f.EdEmpresa->setText("9");
    EXPECT_FALSE(f.SairCampo(f.EdEmpresa));
    EXPECT_TRUE(f.EdEmpresa->text().isEmpty());
    EXPECT_TRUE(f.EdNomeEmpresa->text().isEmpty());
    f.EdComprador->setText("4");
    EXPECT_FALSE(f.SairCampo(f.EdComprador));
    f.EdFornecedor->setText("00009");
    EXPECT_FALSE(f.SairCampo(f.EdFornecedor));
    EXPECT_EQ(textos(), (QStringList{"A Empresa informada é inválida!", "O Comprador informado é inválido!!!",
                                     "O Fonecedor informado é inválido!!!"}));

    f.EdPedidoInicial->setText("7");
    f.EdPedidoFinal->clear();
    // A blank final number takes the initial one after padding, so typing 7 alone gives the range
    // 000007 to 000007. The forecast dates below do the same.
    leaveEdit(f.EdPedidoInicial);
    EXPECT_EQ(f.EdPedidoInicial->text(), "000007");
    EXPECT_EQ(f.EdPedidoFinal->text(), "000007");
    f.EdPrevisaoInicial->setText("01/02/2024");
    leaveEdit(f.EdPrevisaoInicial);
    EXPECT_EQ(f.EdPrevisaoFinal->text(), "01/02/2024");

    // Letters cannot be typed in a number field; a wrong date stops the search.
    f.EdPedidoInicial->clear();
    // Typed rather than set, because QLineEdit's setText is not held back by an input validator.
    kv::test::typeInto(f.EdPedidoInicial, "12a3");
    EXPECT_EQ(f.EdPedidoInicial->text(), "123");
    boxes_->clear();
    // A date with the right shape that is not in the calendar. The single message has to name the
    // issue date, so the user knows which range to correct.
    f.EdEmissaoFinal->setText("31/02/2024");
    form.LocalizarClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(textos()[0].contains("Data da Emissão")) << textos()[0].toStdString();
}

TEST_F(OrderFollowUpFormTest, PortfolioListsOpenAndReceivedOrdersAndExportsThem)
{
    const int aberto = pedidoGravado(hoje_, {2});
    const int parcial = pedidoGravado(hoje_, {2, 3});
    // Issued three months back, outside the issue range the form starts with; the first search
    // therefore counts 2 orders, not 3.
    const int antigo = pedidoGravado(hoje_.addMonths(-3), {1});
    // Item 2 is received in full, 3 of 3, while item 1 stays open. This puts the order in both the
    // open and the received list.
    recebido(parcial, 2, 3, 1234567, hoje_);
    TfrmConsultaPedidoCompra form;
    EXPECT_TRUE(form.RbAberto->isChecked());
    form.LocalizarClick();
    EXPECT_EQ(form.LbTotal->text(), "Total de Pedidos: 2");
    EXPECT_EQ(form.pedidos()[0].OC_REGISTRO, aberto);
    EXPECT_EQ(form.GridPedido->currentRow(), 1) << "the last order copied is current";
    ASSERT_EQ(form.GridItens->rowCount(), 1) << "item 2 is received; item 1 is open";
    EXPECT_EQ(form.GridItens->item(0, 2)->text(), "2,000");
    takeShot(form, "purchase_order_portfolio");

    form.RbLiquidados->setChecked(true);
    form.LocalizarClick();
    EXPECT_EQ(form.LbTotal->text(), "Total de Pedidos: 1");
    ASSERT_EQ(form.GridItens->rowCount(), 1);
    EXPECT_EQ(form.GridItens->item(0, 5)->text(), "1234567");
    // The received item's total: 3 units at 50 make 150.
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "150,000");

    // A cleared final date drops the issue range: the old order comes in.
    form.RbAberto->setChecked(true);
    form.Filtro->EdEmissaoFinal->clear();
    form.LocalizarClick();
    EXPECT_EQ(form.LbTotal->text(), "Total de Pedidos: 3");
    // This order was saved last yet comes first, so the list does not follow the order of saving.
    EXPECT_EQ(form.pedidos()[0].OC_REGISTRO, antigo);

    // Sorting by the number: descending first, then ascending.
    form.GridPedido->horizontalHeader()->sectionClicked(0);
    const QString maior = NumeroSeisDigitos(std::max({numeroDe(aberto), numeroDe(parcial), numeroDe(antigo)}));
    EXPECT_EQ(form.GridPedido->item(0, 0)->text(), maior);
    form.GridPedido->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(form.GridPedido->item(2, 0)->text(), maior);

    // A double click opens the order in the order form.
    QString numeroAberto;
    // Stands in for the user while the dialog is open: it notes the number shown and closes by
    // rejecting. It holds a reference to numeroAberto, so it is removed right after the call.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* pedido = d.findChild<TfrmPedidoCompra*>())
            numeroAberto = pedido->EdNumero->text();
        return int(QDialog::Rejected);
    });
    form.GridPedido->setCurrentCell(0, 0);
    form.AbrirPedido();
    ModalRunner::setDriver({});
    EXPECT_EQ(numeroAberto.toInt(), form.GridPedido->item(0, 0)->text().toInt());

    QTemporaryDir pasta;
    ASSERT_TRUE(ExportarGrade(*form.GridPedido, pasta.filePath("carteira.xls")));
    QProcess unzip;
    // The workbook is a zip archive, and -p writes its entries to standard output. All entries are
    // read here, because a sheet's texts may be kept apart from its cells.
    unzip.start(QStringLiteral("unzip"), QStringList{QStringLiteral("-p"), kv::ArquivoPlanilha(pasta.filePath("carteira.xls"))});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString conteudo = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(conteudo.contains("Nº Pedido"));
    EXPECT_TRUE(conteudo.contains(maior));
    EXPECT_TRUE(conteudo.contains("ACO FORTE"));

    // The padded number stays a text; the issue date and the item's amounts
    // are the sheet's own date and numbers.
    const auto folha = [&](QTableWidget* grade) {
        const QString arquivo = pasta.filePath("grade.xls");
        EXPECT_TRUE(ExportarGrade(*grade, arquivo));
        QProcess leitura;
        leitura.start(QStringLiteral("unzip"),
                      {QStringLiteral("-p"), kv::ArquivoPlanilha(arquivo), QStringLiteral("xl/worksheets/sheet1.xml")});
        leitura.waitForFinished(30000);
        return QString::fromUtf8(leitura.readAllStandardOutput());
    };
    const auto celula = [](const QString& xml, const QString& ref) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(ref)).match(xml);
        return m.hasMatch() ? m.captured(1).contains("t=\"s\"") ? "text" : "value " + m.captured(2) : "none";
    };
    const QString pedidos = folha(form.GridPedido);
    EXPECT_EQ(celula(pedidos, "A2"), "text");
    // Dates are stored as day serials; 5 March 2024, for example, is 45356, hence the leading 4.
    // Row 1 holds the headings, so data starts at row 2.
    EXPECT_TRUE(celula(pedidos, "D2").startsWith("value <v>4")) << celula(pedidos, "D2").toStdString();
    const QString itens = folha(form.GridItens);
    EXPECT_EQ(celula(itens, "C2"), "value <v>2</v>");
    EXPECT_EQ(celula(itens, "B2"), "text");
}

}  // namespace
}  // namespace kv::purchasing
