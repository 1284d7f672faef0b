#include "finance/recurring/forms/TFrmReajusteFixos.h"

#include "db/DatabaseError.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/ClientRangeEdits.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TKvRegistryForm.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::finance::recurring {

TFrmLogReajuste::TFrmLogReajuste(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLogReajuste"));
    setWindowTitle(QStringLiteral("Log do Reajuste"));
    auto* l = new QVBoxLayout(this);
    Grade = ui::namedWidget<QTableWidget>(this, "Grade");
    Grade->setColumnCount(3);
    Grade->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Produto"), QStringLiteral("Status")});
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(Grade, 1);
    BtnOk = ui::namedButton(this, "BtnOk", QStringLiteral("&OK"));
    l->addWidget(BtnOk, 0, Qt::AlignRight);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(720, 420);
}

void TFrmLogReajuste::mostrar(const QList<ContractReadjustment::Item>& itens)
{
    Grade->setRowCount(int(itens.size()));
    for (int r = 0; r < itens.size(); ++r) {
        Grade->setItem(r, 0, new QTableWidgetItem(itens[r].razao));
        Grade->setItem(r, 1, new QTableWidgetItem(itens[r].produto));
        Grade->setItem(r, 2, new QTableWidgetItem(itens[r].status));
    }
    Grade->resizeColumnsToContents();
}

TFrmReajusteFixos::TFrmReajusteFixos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmReajusteFixos"));
    setWindowTitle(QStringLiteral("Reajuste de Contrato"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    int linha = campos.montar(this, g, 0, QString::fromUtf8("Percentual fixo de correção"));
    clientes = new ClientRangeEdits(this, g, linha);
    clientes->saindo = [this] { return QApplication::focusWidget() == BtnSair; };
    ProgressBar1 = ui::namedWidget<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setValue(0);
    raiz->addWidget(ProgressBar1);
    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnProcessar = ui::namedButton(this, "BtnProcessar", QStringLiteral("&Processar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnProcessar);
    rodape->addWidget(BtnSair);
    connect(BtnProcessar, &QPushButton::clicked, this, &TFrmReajusteFixos::BtnProcessarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    log_ = new TFrmLogReajuste(this);
}

ContractReadjustment::Pedido TFrmReajusteFixos::pedido() const
{
    return campos.pedido(clientes->inicial(), clientes->final());
}

void TFrmReajusteFixos::BtnProcessarClick()
{
    if (clientes->EdClienteInicial->text().trimmed().isEmpty() &&
        clientes->EdClienteFinal->text().trimmed().isEmpty()) {
        clientes->EdClienteInicial->setText(QStringLiteral("00001"));
        clientes->EdClienteFinal->setText(QStringLiteral("99999"));
    }
    const QString legenda = ui::TKvRegistryForm::nomeModulo();
    ContractReadjustment::Pedido p;
    try {
        p = pedido();
    } catch (const RecurringRuleError& e) {
        MessageService::error(legenda, e.message());
        campos.EdPercentual->setFocus();
        return;
    }
    BtnProcessar->setEnabled(false);
    try {
        // A month already readjusted is readjusted again only when asked.
        if (ContractReadjustment::existemReajustados(p) &&
            MessageService::question(legenda, ContractReadjustment::perguntaJaReajustados(p.mes, p.ano)) !=
                MessageButton::Yes) {
            BtnProcessar->setEnabled(true);
            return;
        }
        log_->mostrar({});
        resultado_ = ContractReadjustment::processar(p, users::loggedUser().id());
    } catch (const db::DatabaseError& e) {
        BtnProcessar->setEnabled(true);
        MessageService::error(legenda, e.message());
        return;
    }
    ProgressBar1->setRange(0, qMax(1, int(resultado_.size())));
    ProgressBar1->setValue(int(resultado_.size()));
    log_->mostrar(resultado_);
    BtnProcessar->setEnabled(true);
    if (MessageService::question(legenda, QString::fromUtf8("Operação concluída, deseja visualizar o log?"),
                                 {MessageButton::Yes, MessageButton::No}, MessageButton::Yes) == MessageButton::Yes)
        ModalRunner::exec(*log_);
    ProgressBar1->setValue(0);
}

}  // namespace kv::finance::recurring
