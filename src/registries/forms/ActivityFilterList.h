#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace kv::registries {

// A report's list of lines of business: the user types a code and adds it
// with "+" (or searches with the button or F2), removes the selected entries
// with "-" or all of them with "--". Entries read "code-description".
class ActivityFilterList : public QWidget {
    Q_OBJECT
public:
    explicit ActivityFilterList(QWidget* parent = nullptr);

    QLineEdit* meText = nullptr;
    QToolButton* btBusca = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "+"
    QToolButton* SpeedButton3 = nullptr;  // "-"
    QToolButton* SpeedButton4 = nullptr;  // "--"
    QListWidget* lbItens = nullptr;

    // The entries' codes, in the list's order.
    QStringList codigos() const;
    // The code of entry `indice` (the text before "-").
    QString PegarCodigo(int indice) const;

    // The search that fills the code edit; replaceable by tests.
    std::function<QString()> pesquisa;

public slots:
    void btBuscaClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kv::registries
