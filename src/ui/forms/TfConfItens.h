#pragma once

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class TfConfItens;
}

namespace kv::ui {

// "Configurador": the grid's columns as a check list (checked = shown) that
// the user reorders with the two arrow buttons or by dragging.
class TfConfItens : public QDialog {
    Q_OBJECT
public:
    explicit TfConfItens(QWidget* parent = nullptr);
    ~TfConfItens() override;

    void addItem(const QString& title, bool checked);
    // Sets "Marcar todas" without running its click action.
    void setMarcarTodas(bool checked);
    QListWidget* itemList() const;

public slots:
    void SbSobeClick();
    void SbDesceClick();
    void CkMarcarTodasClick();

private:
    std::unique_ptr<Ui::TfConfItens> ui;
};

}  // namespace kv::ui
