#pragma once

#include "ui/CalculadoraFita.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class TfgaCalcu;
}

namespace kv::ui {

// The tape calculator a form opens with F3 on a field. One window for the
// whole program, not modal; F3 carries the entry back to the field that
// opened it, F6 carries and closes.
class TfgaCalcu : public QWidget {
    Q_OBJECT
public:
    // Shows the open calculator (keeping its first target) or creates one
    // bound to `alvo`, placed at top/left when either is not 0, else centred.
    static TfgaCalcu* Mostrar(QWidget* alvo, int top = 0, int left = 0);
    // The open calculator, or null.
    static TfgaCalcu* aberta();

    explicit TfgaCalcu(QWidget* alvo, QWidget* parent = nullptr);
    ~TfgaCalcu() override;

    Ui::TfgaCalcu* ui() const { return ui_.get(); }
    const CalculadoraFita& fita() const { return fita_; }
    QWidget* alvo() const { return alvo_; }

    // One key as the keyboard gives it; true when the calculator used it.
    bool tecla(int key, const QString& text);
    // Carries the entry to the target; false when the target takes nothing now.
    bool Transportar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void executar(const std::function<void()>& acao);
    void mostrar();
    void fixar(bool fixa);

    std::unique_ptr<Ui::TfgaCalcu> ui_;
    CalculadoraFita fita_;
    QPointer<QWidget> alvo_;
};

}  // namespace kv::ui
