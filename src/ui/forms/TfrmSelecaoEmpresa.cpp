/*
 * Shows the company list, lets buttons and double clicks work on it, and hands the chosen code
 * back. The constructor wires the signals first and fills the grid last, so list and grid are
 * ready when it returns. Grid rows and empresas_ share one index, so a row number is enough to
 * find the company. The navigation buttons go through irPara, which keeps the row in range. A
 * choice is stored before the dialog is accepted, so the caller can read Escolhida afterwards.
 */
#include "ui/forms/TfrmSelecaoEmpresa.h"
#include "ui_TfrmSelecaoEmpresa.h"

#include "db/DatabaseError.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace kv::ui {

TfrmSelecaoEmpresa::TfrmSelecaoEmpresa(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::TfrmSelecaoEmpresa>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmSelecaoEmpresa"));
    ui_->DBGrid1->setColumnWidth(0, 70);
    ui_->DBGrid1->verticalHeader()->setDefaultSectionSize(ui_->DBGrid1->fontMetrics().height() + 6);

    // The clicked cell is made current first because DBGrid1DblClick takes no row and reads the
    // grid's current one.
    connect(ui_->DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        ui_->DBGrid1->setCurrentCell(linha, coluna);
        DBGrid1DblClick();
    });
    connect(ui_->SpBtnPrimeiro, &QPushButton::clicked, this, &TfrmSelecaoEmpresa::SpBtnPrimeiroClick);
    connect(ui_->SpBtnAnterior, &QPushButton::clicked, this, &TfrmSelecaoEmpresa::SpBtnAnteriorClick);
    connect(ui_->SpBtnProximo, &QPushButton::clicked, this, &TfrmSelecaoEmpresa::SpBtnProximoClick);
    connect(ui_->SpBtnUltimo, &QPushButton::clicked, this, &TfrmSelecaoEmpresa::SpBtnUltimoClick);
    connect(ui_->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Both are watched because a press on the label reaches the label first, not the panel around
    // it.
    ui_->PnTitulo->installEventFilter(this);
    ui_->LbTitulo->installEventFilter(this);

    abrirLista();
}

TfrmSelecaoEmpresa::~TfrmSelecaoEmpresa() = default;

void TfrmSelecaoEmpresa::abrirLista()
{
    // A database failure is shown and leaves an empty list, so the dialog still opens and can be
    // closed.
    try {
        empresas_ = CompanyChoice::listar();
    } catch (const db::DatabaseError& e) {
        MessageService::error(applicationTitle(), e.message());
        empresas_.clear();
    }
    // The rows must exist before setItem fills them; the table then owns the items.
    ui_->DBGrid1->setRowCount(int(empresas_.size()));
    for (int r = 0; r < empresas_.size(); ++r) {
        ui_->DBGrid1->setItem(r, 0, new QTableWidgetItem(empresas_.at(r).codigo));
        ui_->DBGrid1->setItem(r, 1, new QTableWidgetItem(empresas_.at(r).razao));
    }
    if (!empresas_.isEmpty())
        irPara(0);
}

void TfrmSelecaoEmpresa::irPara(int linha)
{
    // std::clamp needs its lower bound not above the upper one; an empty list would give 0 and -1.
    if (empresas_.isEmpty())
        return;
    ui_->DBGrid1->setCurrentCell(std::clamp(linha, 0, int(empresas_.size()) - 1), 0);
}

void TfrmSelecaoEmpresa::DBGrid1DblClick()
{
    const int linha = ui_->DBGrid1->currentRow();
    if (linha < 0 || linha >= empresas_.size())
        return;
    Escolhida = empresas_.at(linha).codigo;
    CompanyChoice::selecionar(Escolhida);
    accept();
}

void TfrmSelecaoEmpresa::SpBtnPrimeiroClick()
{
    irPara(0);
}

void TfrmSelecaoEmpresa::SpBtnAnteriorClick()
{
    irPara(ui_->DBGrid1->currentRow() - 1);
}

void TfrmSelecaoEmpresa::SpBtnProximoClick()
{
    irPara(ui_->DBGrid1->currentRow() + 1);
}

void TfrmSelecaoEmpresa::SpBtnUltimoClick()
{
    irPara(int(empresas_.size()) - 1);
}

bool TfrmSelecaoEmpresa::eventFilter(QObject* watched, QEvent* event)
{
    // The window has no frame: pressing on its title moves it.
    if (watched == ui_->PnTitulo || watched == ui_->LbTitulo) {
        // The cast comes before the type is known, so the pointer may be used only in the mouse
        // cases below.
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                arrastando_ = true;
                // The offset stays fixed during a drag: window at (100,100), press at (130,110)
                // gives (30,10); a move to (230,160) then puts the window at (200,150).
                arrasto_ = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (arrastando_) {
                move(mouse->globalPosition().toPoint() - arrasto_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            arrastando_ = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::ui
