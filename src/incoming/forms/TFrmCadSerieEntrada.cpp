/*
 * Lets the user type the serial numbers of one product's units in a grid and stores them when the
 * dialog ends. InserirSeries loads a set, the grid edits it, and Gravar reads the third column
 * back and writes it together with the deletions. Row i of the grid always stands for linhas_[i],
 * and every step must keep the two in line. Saving hangs on several ways out, with a flag letting
 * only the first one write.
 */
#include "incoming/forms/TFrmCadSerieEntrada.h"

#include "invoicing/CabecalhoLeitura.h"
#include "platform/MessageService.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

constexpr int kColunaSerie = 2;

}  // namespace

TFrmCadSerieEntrada::TFrmCadSerieEntrada(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCadSerieEntrada"));
    setWindowTitle(QString::fromUtf8("Série"));
    auto* l = new QVBoxLayout(this);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    grdSeries = new QTableWidget(0, 3, this);
    grdSeries->setObjectName(QStringLiteral("grdSeries"));
    grdSeries->setHorizontalHeaderLabels(
        {QString::fromUtf8("Código"), QStringLiteral("Produto"), QString::fromUtf8("Série")});
    grdSeries->setColumnWidth(0, 70);
    grdSeries->setColumnWidth(1, 280);
    grdSeries->horizontalHeader()->setStretchLastSection(true);
    grdSeries->verticalHeader()->setVisible(false);
    grdSeries->installEventFilter(this);
    BtnOk = new QPushButton(QStringLiteral("&OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    l->addWidget(lblMensagem);
    l->addWidget(grdSeries, 1);
    l->addWidget(BtnOk, 0, Qt::AlignRight);
    resize(520, 300);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Comes with both accept and reject, so leaving without OK stores the numbers too.
    connect(this, &QDialog::finished, this, [this] { Gravar(); });
}

TFrmCadSerieEntrada::~TFrmCadSerieEntrada()
{
    // Covers a dialog destroyed without being closed. The grid is still there, as Qt deletes child
    // widgets only after this body has run.
    Gravar();
}

void TFrmCadSerieEntrada::InserirSeries(int produto, int marca, int quantidade)
{
    produto_ = produto;
    marca_ = marca;
    // Lowering the flag and emptying the deletions lets the same dialog serve another product;
    // without it the new set would never be written.
    gravado_ = false;
    excluidas_.clear();
    lblMensagem->setText(PromptSeries(quantidade));
    // A negative quantity is treated as 0. The grid takes its row count from the rows returned,
    // not from the quantity.
    linhas_ = SeriesParaDigitar(produto, marca, std::max(0, quantidade));
    const ProdutoSerieEntrada p = ProdutoSeriesEntrada(produto);
    grdSeries->setRowCount(int(linhas_.size()));
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const QString textos[] = {p.codigo, p.descricao, linhas_[size_t(i)].serie};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // Code and description repeat on each row for reading only; just the serial number can
            // be edited.
            if (c != kColunaSerie)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdSeries->setItem(i, c, item);
        }
    }
    if (!linhas_.empty())
        grdSeries->setCurrentCell(0, kColunaSerie);
}

bool TFrmCadSerieEntrada::Gravar()
{
    if (gravado_ || marca_ == 0)
        return true;
    // Raised before the write, so the later calls from closing and destruction return at once and
    // a failure shows its message a single time.
    gravado_ = true;
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const QTableWidgetItem* item = grdSeries->item(i, kColunaSerie);
        // Numbers are cut to 15 characters, and a cell without an item counts as empty.
        linhas_[size_t(i)].serie = item ? item->text().left(15) : QString();
    }
    try {
        GravarSeriesEntrada(marca_, linhas_, excluidas_);
    } catch (const std::exception& e) {
        MessageService::error(invoicing::legendaModulo(),
                              QStringLiteral("Não foi possível Gravar este registro no momento.\r") +
                                  QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TFrmCadSerieEntrada::closeEvent(QCloseEvent* evento)
{
    Gravar();
    QDialog::closeEvent(evento);
}

bool TFrmCadSerieEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grdSeries && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int linha = grdSeries->currentRow();
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Enter walks the numbers down, one row after another.
            if (linha + 1 < grdSeries->rowCount())
                grdSeries->setCurrentCell(linha + 1, kColunaSerie);
            // Enter is consumed on the last row as well, so it never reaches the dialog's default
            // button from here.
            return true;
        }
        if (tecla->key() == Qt::Key_Down && linha + 1 >= grdSeries->rowCount())
            return true;
        // With no current row linha is -1, and the test keeps it from being used as an index.
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier) && linha >= 0) {
            if (MessageService::question(windowTitle(), QStringLiteral("Deletar registro?")) != MessageButton::Yes)
                return true;
            // Only a row already stored has a record to delete, and the deletion itself waits for
            // Gravar; a new row just disappears.
            if (linhas_[size_t(linha)].registro > 0)
                excluidas_ << linhas_[size_t(linha)].registro;
            // Both sides drop the same index: removing row 1 of 3 makes the old row 2 the new row
            // 1 in each. Dropping only one would store numbers against the wrong records.
            linhas_.erase(linhas_.begin() + linha);
            grdSeries->removeRow(linha);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace kv::incoming
