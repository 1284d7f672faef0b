#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QAbstractButton;

namespace kv::registries {

// A company-code edit of the copy tools with its search button and the
// company's name beside it. Only digits can be typed (other characters,
// backspace among them, are dropped); any change clears the name; leaving a
// non-blank edit writes the code back with four digits and shows the
// company's EM_RAZAO, or says "Empresa não cadastrada.", clears the edit and
// keeps the focus there. The button and F2 run the company search.
class CompanyCodeField : public QObject {
    Q_OBJECT
public:
    CompanyCodeField(QLineEdit* edit, QLabel* nome, QAbstractButton* pesquisa, QObject* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QString codigo() const;

    // The edit's exit handler.
    void sair();
    // The search button's handler.
    void pesquisar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QLabel* nome_;
};

}  // namespace kv::registries
