/*
 * Maintains the rejection reasons with a table of the stored ones above a pair of edit fields. The
 * form is either browsing or editing, and estado is the one place that switches, enabling the
 * buttons by that mode and by the user's rights. incluir and editar set codigo_ and start editing;
 * gravar sends codigo_ and the text to ServiceOrders, reloads the table and goes on with a new
 * reason, until cancelar returns to browsing.
 */
#include "sales/forms/TfrmCadMotReprov.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "sales/ServiceOrders.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace kv::sales {

TfrmCadMotReprov::TfrmCadMotReprov(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCadMotReprov"));
    setWindowTitle(QStringLiteral("Motivo de Reprovações"));
    auto* root = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    btEditar = new QPushButton(QStringLiteral("&Editar"), this);
    btExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    btLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    for (QPushButton* b : {btIncluir, btEditar, btExcluir, btLocalizar})
        barra->addWidget(b);
    barra->addStretch();
    root->addLayout(barra);
    grade = new QTableWidget(0, 2, this);
    grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição do Motivo")});
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    root->addWidget(grade, 1);
    auto* f = new QFormLayout;
    edCodigo = new QLineEdit(this);
    edCodigo->setReadOnly(true);
    edDescricao = new QLineEdit(this);
    edDescricao->setMaxLength(40);
    f->addRow(QStringLiteral("Código"), edCodigo);
    f->addRow(QStringLiteral("Descrição do Motivo"), edDescricao);
    root->addLayout(f);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {btGravar, btCancelar, btSair})
        rodape->addWidget(b);
    root->addLayout(rodape);
    connect(btIncluir, &QPushButton::clicked, this, &TfrmCadMotReprov::incluir);
    connect(btEditar, &QPushButton::clicked, this, &TfrmCadMotReprov::editar);
    connect(btExcluir, &QPushButton::clicked, this, &TfrmCadMotReprov::excluir);
    connect(btGravar, &QPushButton::clicked, this, &TfrmCadMotReprov::gravar);
    connect(btCancelar, &QPushButton::clicked, this, &TfrmCadMotReprov::cancelar);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btLocalizar, &QPushButton::clicked, this, &TfrmCadMotReprov::localizar);
    // The running menu item's rights, as the menu loaded them.
    direitos_ = users::configModulos();
    carregar();
    // Needs direitos_ set first, because estado combines the mode with those rights.
    estado(false);
}

void TfrmCadMotReprov::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    // Applies the new rights in the current mode, so an edit under way isn't broken off.
    estado(editando_);
}

void TfrmCadMotReprov::localizar()
{
    QString codigo, registro;
    ui::PesquisaMotivoReprovacao(QString(), codigo, registro);
    // Runs even when the search ends without a choice, so the table matches what is stored by
    // then.
    carregar();
    if (codigo.trimmed().isEmpty())
        return;
    for (int r = 0; r < grade->rowCount(); ++r)
        if (grade->item(r, 0)->text().startsWith(codigo.trimmed(), Qt::CaseInsensitive)) {
            grade->setCurrentCell(r, 1);
            return;
        }
}

void TfrmCadMotReprov::carregar()
{
    const QList<OrderRow> l = ServiceOrders::motivos();
    // The row count comes first, as setItem needs an existing row. Each setItem hands the new item
    // to the table, which deletes the one it replaces. Both columns are filled in each row, which
    // is why the other methods read item(r, 0) without a null check.
    grade->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(textOf(l[i], QStringLiteral("MR_CODIGO"))));
        grade->setItem(i, 1, new QTableWidgetItem(textOf(l[i], QStringLiteral("MR_DESCR"))));
    }
}

void TfrmCadMotReprov::estado(bool editando)
{
    edDescricao->setEnabled(editando);
    btGravar->setEnabled(editando);
    btCancelar->setEnabled(editando);
    btSair->setEnabled(!editando);
    editando_ = editando;
    btIncluir->setEnabled(!editando && direitos_.Incluir);
    btEditar->setEnabled(!editando && direitos_.Editar);
    btExcluir->setEnabled(!editando && direitos_.Excluir);
    btLocalizar->setEnabled(!editando && direitos_.Localizar);
}

void TfrmCadMotReprov::incluir()
{
    // 0 stands for a reason that has no code yet; gravar passes it on as it is.
    codigo_ = 0;
    edCodigo->clear();
    edDescricao->clear();
    // Comes before setFocus, because a disabled field can't take the focus.
    estado(true);
    edDescricao->setFocus();
}

void TfrmCadMotReprov::editar()
{
    const int r = grade->currentRow();
    // currentRow is -1 when no row is current, as with an empty table.
    if (r < 0) {
        MessageService::error(QStringLiteral("Atenção"), QStringLiteral("Selecine primero um registro..."));
        return;
    }
    // The code is fixed here, so selecting another row during the edit doesn't change which reason
    // gravar writes.
    codigo_ = grade->item(r, 0)->text().toInt();
    edCodigo->setText(grade->item(r, 0)->text());
    edDescricao->setText(grade->item(r, 1)->text());
    estado(true);
}

bool TfrmCadMotReprov::gravar()
{
    try {
        // std::invalid_argument has to be caught before its base std::exception: its own text is
        // shown to the user, while another failure gets a general message. Both return false with
        // the mode and the typed text unchanged, so the user can correct and save again.
        ServiceOrders::gravarMotivo(codigo_, edDescricao->text());
    } catch (const std::invalid_argument& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Não foi possível gravar o registro !"));
        return false;
    }
    carregar();
    incluir();  // a new reason begins at once
    return true;
}

void TfrmCadMotReprov::excluir()
{
    const int r = grade->currentRow();
    if (r < 0) {
        MessageService::error(QStringLiteral("Atenção"), QStringLiteral("Não exitem registro para excluir"));
        return;
    }
    if (MessageService::question(QStringLiteral("Atenção"), QStringLiteral("Deseja excluir o registro ?")) !=
        MessageButton::Yes)
        return;
    try {
        ServiceOrders::excluirMotivo(grade->item(r, 0)->text().toInt());
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Não foi possível excluir o registro !"));
    }
    // Reached after a failed deletion too, so the table shows what is really stored.
    carregar();
}

// Leaves codigo_ as it is, since incluir and editar both set it before the next gravar.
void TfrmCadMotReprov::cancelar()
{
    edCodigo->clear();
    edDescricao->clear();
    estado(false);
}

}  // namespace kv::sales
