/*
 * Builds and runs a small modal dialog that asks for a cancellation reason. Positions and widths
 * are given in dialog units and converted to pixels from the dialog font's measures, so the layout
 * grows with the font. It is laid out from top to bottom, each row placed under the measured
 * bottom of the one before, and the chosen position in the list becomes the answer.
 */
#include "ui/forms/EscolherMotivoCancelamento.h"

#include "platform/gui/ModalRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace kv::ui {

namespace {

// a × u / b, rounded to the nearest integer.
int scale(int a, int u, int b)
{
    // With a = 50, u = 7 and b = 4 this is 87.5, which rounds to 88. The product is taken as a
    // double so that the fraction survives until the rounding.
    return int(std::lround(double(a) * u / b));
}

}  // namespace

QSize MedidaMediaCaractere(const QFont& font)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    // A total advance of 390 pixels gives 390 / 52 = 7, the fraction being dropped.
    return {metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

bool EscolherMotivoCancelamento(const QString& titulo, const QString& mensagem, int& opcao, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("MotivoCancelamento"));
    dialog.setWindowTitle(titulo);
    const QSize units = MedidaMediaCaractere(dialog.font());
    const int cx = units.width();
    const int cy = units.height();

    auto* prompt = new QLabel(mensagem, &dialog);
    prompt->setObjectName(QStringLiteral("lblMensagem"));
    prompt->setWordWrap(true);
    const int left = scale(8, cx, 4);
    const int width = scale(164, cx, 4);
    prompt->setFixedWidth(width);
    prompt->move(left, scale(8, cy, 8));
    // The width is fixed before this call, so the label takes the height its wrapped text needs;
    // the combo box below is placed from that height.
    prompt->adjustSize();

    auto* motivos = new QComboBox(&dialog);
    motivos->setObjectName(QStringLiteral("cbMotivo"));
    motivos->setEditable(false);
    motivos->addItems({QStringLiteral("1 - Erro de emissão"), QStringLiteral("2 - Serviço não concluido"),
                       QStringLiteral("3 - RPS Cancelado na Emissão")});
    // Nothing is preselected, so confirming without a choice can be told apart from choosing the
    // first item.
    motivos->setCurrentIndex(-1);
    // QRect's bottom() is top + height - 1, hence the + 1: a prompt at 16 with height 32 ends at
    // 47, and the list starts at 53.
    motivos->setGeometry(left, prompt->geometry().bottom() + 1 + 5, width, motivos->sizeHint().height());

    const int buttonTop = motivos->geometry().bottom() + 1 + 15;
    const QSize buttonSize(scale(50, cx, 4), scale(14, cy, 8));
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    ok->setGeometry(QRect(QPoint(scale(38, cx, 4), buttonTop), buttonSize));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(QRect(QPoint(scale(92, cx, 4), buttonTop), buttonSize));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);  // Esc rejects too

    dialog.setFixedSize(scale(180, cx, 4), buttonTop + buttonSize.height() + 13);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());

    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return false;
    // Index 0 becomes reason 1, and the index -1 of an untouched list becomes 0, which makes the
    // answer false.
    opcao = motivos->currentIndex() + 1;
    return opcao > 0;
}

}  // namespace kv::ui
