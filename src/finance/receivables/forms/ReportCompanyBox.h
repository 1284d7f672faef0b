#pragma once

#include <QGroupBox>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kv::finance::receivables {

// " Agrupamento por filial " of the receivables report forms: the company
// list ("++" the user's companies, "+" the typed one when it is one of
// them, "-" the selected lines), each line the code, a blank and the legal
// name.
class ReportCompanyBox : public QGroupBox {
    Q_OBJECT
public:
    // `agrupar`: with the "Agrupar" box.
    explicit ReportCompanyBox(bool agrupar, QWidget* parent = nullptr);

    QStringList linhas() const;
    void setLinhas(const QStringList& linhas);

    QLineEdit* EditFilial;
    QToolButton* SpFilial;
    QLabel* StaticTextFilial;
    QPushButton *BitBtn3, *BitCusto1, *BitCusto2;
    QCheckBox* CheckBoxAgrupamento = nullptr;
    QListWidget* ListBoxFilial;

public slots:
    void BitBtn3Click();
    void BitCusto1Click();
    void BitCusto2Click();
    void SpFilialClick();
    // The typed company's name, "Empresa não localizada." when there is none.
    void EditFilialExit();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace kv::finance::receivables
