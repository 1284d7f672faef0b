#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFgaPrint;
}

namespace kv::ui {

// "Impressoras": the text-printer settings and the program's printer. The
// printer picked here is the program's own; the system's default printer is
// never changed.
class TFgaPrint : public QDialog {
    Q_OBJECT
public:
    explicit TFgaPrint(QWidget* parent = nullptr);
    ~TFgaPrint() override;

    static void Executar();
    Ui::TFgaPrint* ui() const { return ui_.get(); }

public slots:
    void BtnConfigurarClick();
    void TipoClick();
    void ImpressoraClick();
    void LinhasExit();

protected:
    // F3 opens the calculator on the focused field.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void carregar();
    void mostrarImpressora(const QString& queue);
    std::unique_ptr<Ui::TFgaPrint> ui_;
};

}  // namespace kv::ui
