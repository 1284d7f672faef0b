/*
 * Adds four buttons to the row of an existing widget on the client form and opens another form
 * from each. Three of them pass on the client being shown: cliente() copies it from the data set
 * at the moment of the click, and ClientConsultations turns the copy into the request for the
 * form. Scrolls and state changes of the data set run habilitar, which keeps those three enabled
 * or disabled. The sales order button takes no part in this and sends an empty request.
 */
#include "registries/forms/ClientConsultationButtons.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "registries/ClientSellers.h"
#include "registries/RegistriesFormCalls.h"
#include "ui/forms/OpenForm.h"

#include <QBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

namespace kv::registries {

namespace {

// The row of the layout tree under `layout` that holds `widget`.
QBoxLayout* linhaDe(QLayout* layout, QWidget* widget, int& posicao)
{
    // Searches depth first and sets `posicao` only on a match. An item that is a widget or a
    // spacer has no layout, so the recursive call ends here with null; layouts installed inside
    // child widgets are therefore not searched. A match in a layout that is not a QBoxLayout gives
    // null too.
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            posicao = i;
            return qobject_cast<QBoxLayout*>(layout);
        }
        if (QBoxLayout* dentro = linhaDe(item->layout(), widget, posicao))
            return dentro;
    }
    return nullptr;
}

}  // namespace

ClientConsultationButtons::ClientConsultationButtons(QWidget& form, db::DataSet* clientes, QWidget* antesDe)
    : QObject(&form), form_(form), clientes_(clientes)
{
    // The form is the parent, so it deletes the buttons, and the object names let them be found by
    // name.
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), &form);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    Office97Button_consultitulo = botao("Office97Button_consultitulo", "Consulta Duplicatas");
    Office97Button_consulpedido = botao("Office97Button_consulpedido", "Consulta Pedidos");
    Office97Button3 = botao("Office97Button3", "Ficha ");
    BtnPedidoVendas = botao("BtnPedidoVendas", "Pedido de Vendas");
    int posicao = 0;
    // If `antesDe` is in no box row, the buttons still exist and work but are placed in no layout.
    if (QBoxLayout* linha = linhaDe(form.layout(), antesDe, posicao)) {
        // After the log button, at the start of the row.
        int i = posicao > 0 ? 1 : 0;
        // Each insertion pushes the rest to the right. With antesDe at position 3 the buttons take
        // 1 to 4 and antesDe ends at 7; with antesDe at 0 they take 0 to 3 and it ends at 4.
        for (QPushButton* b :
             {Office97Button_consultitulo, Office97Button_consulpedido, Office97Button3, BtnPedidoVendas})
            linha->insertWidget(i++, b);
    }
    connect(Office97Button_consulpedido, &QPushButton::clicked, this,
            &ClientConsultationButtons::Office97Button_consulpedidoClick);
    connect(Office97Button_consultitulo, &QPushButton::clicked, this,
            &ClientConsultationButtons::Office97Button_consultituloClick);
    connect(Office97Button3, &QPushButton::clicked, this, &ClientConsultationButtons::Office97Button3Click);
    connect(BtnPedidoVendas, &QPushButton::clicked, this, &ClientConsultationButtons::BtnPedidoVendasClick);
    connect(clientes_, &db::DataSet::scrolled, this, &ClientConsultationButtons::habilitar);
    connect(clientes_, &db::DataSet::stateChanged, this, &ClientConsultationButtons::habilitar);
    // The signals report only later changes, so the state at construction is applied here.
    habilitar();
}

// An open data set is enough for the two portfolio buttons, even with no record in it; the
// receivables one then answers the click with a message.
void ClientConsultationButtons::habilitar()
{
    const bool aberto = clientes_->isOpen();
    Office97Button_consulpedido->setEnabled(aberto);
    Office97Button_consultitulo->setEnabled(aberto);
    // The record of a client not saved yet has nothing to show.
    Office97Button3->setEnabled(aberto && !clientes_->isEmpty() &&
                                clientes_->state() != db::DataSet::State::Insert);
}

// With no record at hand only the company is filled in. Callers test cfcodigo against 0 to tell
// that no client is selected; a null CFCODIGO also converts to 0.
ClientConsultations::Cliente ClientConsultationButtons::cliente() const
{
    ClientConsultations::Cliente c;
    c.empresa = configuracaoEmpresa().CECODEMP;
    if (!clientes_->isOpen() || clientes_->isEmpty())
        return c;
    auto texto = [this](const char* coluna) {
        return clientes_->value(QString::fromLatin1(coluna)).toString().trimmed();
    };
    c.cfcodigo = clientes_->value(QStringLiteral("CFCODIGO")).toInt();
    c.reduzido = texto("CL_REDUZIDO");
    c.tipo = texto("CL_TIPO");
    c.cnpj = texto("CL_CNPJ");
    c.cpf = texto("CL_CPF");
    c.rg = texto("CL_RG");
    c.inscricao = texto("CL_INSC");
    // VE_REGISTRO holds the seller's key while the consultations take the seller's code, so it is
    // translated by a look-up that can fail.
    db::runFromUi([&] {
        c.codigoVendedor = ClientSellers::codigoVendedor(clientes_->value(QStringLiteral("VE_REGISTRO")));
    });
    return c;
}

// Needs no selected client, unlike the other two consultations: with an empty data set the form
// opens with only the company given.
void ClientConsultationButtons::Office97Button_consulpedidoClick()
{
    if (!clientes_->isOpen())
        return;
    ui::openForm(&form_, formcalls::kConsultaPedidos, ClientConsultations::consultaPedidos(cliente()));
}

void ClientConsultationButtons::Office97Button_consultituloClick()
{
    // Taken once, so the client checked is the same one that is sent.
    const ClientConsultations::Cliente c = cliente();
    if (c.cfcodigo == 0) {
        MessageService::error(QString::fromUtf8("Atenção"), QStringLiteral("Selecione um cliente !"));
        return;
    }
    ui::openForm(&form_, formcalls::kConsultaCliTitulos, ClientConsultations::consultaDuplicatas(c));
}

void ClientConsultationButtons::Office97Button3Click()
{
    const ClientConsultations::Cliente c = cliente();
    // Repeats the conditions of habilitar, since this method is public and can be called without
    // the button.
    if (c.cfcodigo == 0 || clientes_->state() == db::DataSet::State::Insert)
        return;
    ui::openForm(&form_, formcalls::kFichaFinanceiraCliente, ClientConsultations::fichaFinanceira(c));
}

// Does not look at the data set, so it works even while that is closed.
void ClientConsultationButtons::BtnPedidoVendasClick()
{
    ui::openForm(&form_, formcalls::kPedidoVendas, sales::OlderOrderFormRequest{});
}

}  // namespace kv::registries
