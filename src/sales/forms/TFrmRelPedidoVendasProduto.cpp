#include "sales/forms/TFrmRelPedidoVendasProduto.h"

#include "platform/MessageService.h"
#include "sales/OrdersByProductReport.h"
#include "sales/forms/CommissionPreview.h"
#include "ui/ReportDocument.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace kv::sales {

TFrmRelPedidoVendasProduto::TFrmRelPedidoVendasProduto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmRelPedidoVendasProduto"));
    setWindowTitle(QStringLiteral("Relação de Pedido por Produtos"));
    auto* root = new QVBoxLayout(this);
    auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* pl = new QHBoxLayout(periodo);
    MaDataI = new QLineEdit(periodo);
    MaDataF = new QLineEdit(periodo);
    for (QLineEdit* e : {MaDataI, MaDataF}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        e->setFixedWidth(90);
    }
    pl->addWidget(new QLabel(QStringLiteral("Inicial"), periodo));
    pl->addWidget(MaDataI);
    pl->addWidget(new QLabel(QStringLiteral("Final"), periodo));
    pl->addWidget(MaDataF);
    root->addWidget(periodo);
    auto* ordem = new QGroupBox(QStringLiteral("Ordem: "), this);
    auto* ol = new QHBoxLayout(ordem);
    rbCodigo = new QRadioButton(QStringLiteral("Código"), ordem);
    rbDescricao = new QRadioButton(QStringLiteral("Descrição"), ordem);
    rbDescricao->setChecked(true);
    ol->addWidget(rbCodigo);
    ol->addWidget(rbDescricao);
    root->addWidget(ordem);
    std::tie(btImprimir, btSair) = botoesImprimirSair(this, root);
    connect(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
}

void TFrmRelPedidoVendasProduto::imprimir()
{
    if (const auto erro = OrdersByProductReport::verificar(MaDataI->text(), MaDataF->text())) {
        MessageService::warning(QStringLiteral("AVISO"), *erro);
        (erro->contains(QLatin1String("Inicial")) ? MaDataI : MaDataF)->setFocus();
        return;
    }
    const QDate i = QDate::fromString(MaDataI->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate f = QDate::fromString(MaDataF->text(), QStringLiteral("dd/MM/yyyy"));
    if (!i.isValid() || !f.isValid()) {
        MessageService::error(QStringLiteral("AVISO"),
                              QStringLiteral("'%1' is not a valid date").arg(!i.isValid() ? MaDataI->text() : MaDataF->text()));
        return;
    }
    const QList<OrderRow> l = OrdersByProductReport::linhas(i, f, rbCodigo->isChecked());
    mostrarRelatorioDeVendas(OrdersByProductReport::relatorio(l, MaDataI->text(), MaDataF->text(),
                                                              users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario)));
}

}  // namespace kv::sales
