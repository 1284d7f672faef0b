/*
 * Shows the progress of a job that runs elsewhere and reports by writing the public fields.
 * Showing the window copies the texts and starts a clock and a timer; each tick then reads Atual,
 * the page texts and the elapsed time. The window hides itself once Atual reaches Maximo, and
 * until then it refuses to close. The ticks need a running event loop.
 */
#include "ui/forms/TFaaProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kv::ui {

TFaaProgress::TFaaProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FaaProgress"));
    setWindowTitle(QStringLiteral("Korvane"));
    auto* layout = new QVBoxLayout(this);
    operacao_ = new QLabel(this);
    detalhe_ = new QLabel(this);
    porcentagem_ = new QLabel(this);
    pagina_ = new QLabel(this);
    tempo_ = new QLabel(this);
    gauge_ = new QProgressBar(this);
    for (QWidget* w : {static_cast<QWidget*>(operacao_), static_cast<QWidget*>(detalhe_),
                       static_cast<QWidget*>(porcentagem_), static_cast<QWidget*>(gauge_),
                       static_cast<QWidget*>(pagina_), static_cast<QWidget*>(tempo_)})
        layout->addWidget(w);
    timer_ = new QTimer(this);
    // Two refreshes a second, so a finished job may stay on screen for up to about half a second.
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &TFaaProgress::tick);
}

// Splits seconds into padded parts: 3665 gives 3665 / 3600 = 1, (3665 / 60) % 60 = 1 and 3665 % 60
// = 5, so "01h:01m:05s". Hours are not wrapped at 24.
QString TFaaProgress::tempoDecorrido(qint64 segundos)
{
    return QStringLiteral("Tempo decorrido: %1h:%2m:%3s")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

// The fields must be set before the window is shown, since Operacao, Detalhe, Porcentagem and the
// gauge's range are read only here. Each showing restarts the clock and the gauge.
void TFaaProgress::showEvent(QShowEvent* event)
{
    operacao_->setText(Operacao);
    detalhe_->setText(Detalhe);
    porcentagem_->setText(Porcentagem);
    pagina_->setText(Prefixo + QStringLiteral(" ") + Sufixo);
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    gauge_->setRange(0, qMax(1, Maximo));
    gauge_->setValue(0);
    elapsed_.start();
    timer_->start();
    QDialog::showEvent(event);
}

void TFaaProgress::tick()
{
    // QProgressBar ignores a value outside its range, so an overshoot is capped to show a full
    // bar.
    gauge_->setValue(qMin(Atual, gauge_->maximum()));
    pagina_->setText(Prefixo + QStringLiteral(" ") + Sufixo);
    tempo_->setText(tempoDecorrido(elapsed_.elapsed() / 1000));
    // Compares with Maximo and not with the gauge's maximum, so a job with Maximo 0 ends at the
    // first tick.
    if (Atual >= Maximo) {
        timer_->stop();
        hide();
    }
}

void TFaaProgress::closeEvent(QCloseEvent* event)
{
    if (Atual < Maximo) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kv::ui
