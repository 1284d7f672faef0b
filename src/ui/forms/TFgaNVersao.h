#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TFgaNVersao;
}

namespace kv::ui {

// The about box: the program's title, version and date, the database's
// version, and the two start-up options of the program's INI file.
class TFgaNVersao : public QDialog {
    Q_OBJECT
public:
    explicit TFgaNVersao(QWidget* parent = nullptr);
    ~TFgaNVersao() override;

    Ui::TFgaNVersao* ui() const { return ui_.get(); }
    QString iniPrograma() const { return ini_; }

    // The main window's side menu and logo, shown or hidden when the main
    // module's about box closes. Programs without one leave it unset.
    static void setMostrarMenuLateral(std::function<void(bool)> mostrar);

public slots:
    void BtDetalhesClick();

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::TFgaNVersao> ui_;
    QString ini_;
};

}  // namespace kv::ui
