#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv::finance::reports {

// The company picker of the revenue analyses and the comparative: a code
// typed (or found with the search, F2 too) goes into the list with "+",
// padded to four digits, as code, "-" and name when it is one of the user's
// companies (else nothing happens); "-" removes the
// selected entries; "++" lists every company of the user's, by code. Each
// entry carries its company code.
class CompanyListBox : public QGroupBox {
    Q_OBJECT
public:
    explicit CompanyListBox(QWidget* parent = nullptr);

    QLineEdit* MaEmpresa;
    QPushButton *SpEmpresa, *BitBtn1, *BitBtn2, *BitBtn5;  // search, "+", "-", "++"
    QListWidget* ListBox_Empresa;

    void SpEmpresaClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void CarregarEmpresas();
    // Appends an entry (the current company when the window is shown).
    void adicionar(const QString& codigo, const QString& razao);
    void limpar();
    // Every entry's company code, in list order.
    QStringList codigos() const;
    // The revenue-code companies of the selected entries (none selected:
    // the current company's).
    QStringList empresasDosCodigos() const;

    // The company search; tests replace it. It gives the chosen code.
    std::function<QString()> pesquisaEmpresa;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace kv::finance::reports
