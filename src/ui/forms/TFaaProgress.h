/*
 * Declares a progress dialog that is fed through public fields and polls them with a timer; a
 * caller sets the texts and Maximo, shows the dialog and then raises Atual until it reaches
 * Maximo.
 */
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QTimer;

namespace kv::ui {

// The progress window of a print on a graphic printer.
class TFaaProgress : public QDialog {
    Q_OBJECT
public:
    explicit TFaaProgress(QWidget* parent = nullptr);

    QString Titulo = QStringLiteral("Gerador de Relatórios");
    QString Operacao;
    QString Detalhe;
    QString Porcentagem;
    QString Prefixo;
    QString Sufixo;
    // The count at which the job is finished. It also decides whether the window may close.
    int Maximo = 0;
    // Steps done so far, written by the caller and polled by tick; assigning it does not repaint
    // anything by itself.
    int Atual = 0;

    // "Tempo decorrido: 00h:01m:05s".
    static QString tempoDecorrido(qint64 segundos);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tick();
    QLabel* operacao_ = nullptr;
    QLabel* detalhe_ = nullptr;
    QLabel* porcentagem_ = nullptr;
    QLabel* pagina_ = nullptr;
    QLabel* tempo_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QTimer* timer_ = nullptr;
    // Restarted by showEvent, so it measures the time since the last showing and not since
    // construction.
    QElapsedTimer elapsed_;
};

}  // namespace kv::ui
