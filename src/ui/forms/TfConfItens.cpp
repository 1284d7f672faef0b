/*
 * Fills a dialog with checkable rows and lets the user move the current one or set all checks at
 * once. The slots work straight on the list widget, which is the only store of titles, order and
 * check states; itemList exposes it so the result can be read after the dialog ends.
 */
#include "ui/forms/TfConfItens.h"

#include "ui_TfConfItens.h"

namespace kv::ui {

TfConfItens::TfConfItens(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfConfItens>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->CkMarcarTodas->setChecked(true);
    connect(ui->SbSobe, &QToolButton::clicked, this, &TfConfItens::SbSobeClick);
    connect(ui->SbDesce, &QToolButton::clicked, this, &TfConfItens::SbDesceClick);
    // clicked fires for the user's clicks only. With toggled, setMarcarTodas would also run the
    // slot and overwrite the check of each row.
    connect(ui->CkMarcarTodas, &QCheckBox::clicked, this, &TfConfItens::CkMarcarTodasClick);
    connect(ui->BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfConfItens::~TfConfItens() = default;

void TfConfItens::addItem(const QString& title, bool checked)
{
    // Giving the list as parent appends the row and makes the list its owner.
    auto* item = new QListWidgetItem(title, ui->chItens);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TfConfItens::setMarcarTodas(bool checked)
{
    ui->CkMarcarTodas->setChecked(checked);
}

QListWidget* TfConfItens::itemList() const
{
    return ui->chItens;
}

void TfConfItens::SbSobeClick()
{
    const int row = ui->chItens->currentRow();
    if (row > 0)
        ui->chItens->swapRows(row, row - 1);
}

void TfConfItens::SbDesceClick()
{
    const int row = ui->chItens->currentRow();
    // With 4 rows, row 3 fails 3 < 3 and stays; -1 means no current row.
    if (row >= 0 && row < ui->chItens->count() - 1)
        ui->chItens->swapRows(row, row + 1);
}

void TfConfItens::CkMarcarTodasClick()
{
    const Qt::CheckState state = ui->CkMarcarTodas->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ui->chItens->count(); ++i)
        ui->chItens->item(i)->setCheckState(state);
}

}  // namespace kv::ui
