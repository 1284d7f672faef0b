#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace kv::db {
class DataSet;
}

namespace kv::users {

class UserScopes;

// The common frame of the three scope pickers: a code edit with its search
// button and the chosen item's name, and "&Gravar", "&Cancelar", "&Sair" and
// the add-all button. The picker works directly on the user's scope list and
// its pending row; it refuses to close until "&Cancelar" enabled "&Sair".
class ScopePicker : public QDialog {
    Q_OBJECT
public:
    ScopePicker(UserScopes& scopes, db::DataSet& list, const QString& title, const QString& label,
                const QString& addAllCaption, QWidget* parent = nullptr);
    ~ScopePicker() override;

    QLineEdit* EdCodigo = nullptr;
    QToolButton* SbPesquisa = nullptr;
    QLineEdit* EdNome = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnAdicionarTodos = nullptr;

public slots:
    // Leaving the code edit: looks the item up and checks it is not yet listed.
    virtual void EdCodigoExit() = 0;
    virtual void BtnGravarClick() = 0;
    virtual void BtnAdicionarTodosClick() = 0;
    virtual void SbPesquisaClick() = 0;
    void BtnCancelarClick();
    void BtnSairClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Where subclasses add controls below the name (the level picker's radio group).
    QVBoxLayout* extraArea() const { return extra_; }

    // Clears code and name and forgets the loaded item, then focuses the code.
    void limpar();
    void erro(const QString& text) const;
    void notFound();
    // The code as typed, trimmed.
    QString codigo() const;
    // Whether the item shown was loaded for the code now in the edit.
    bool loadedForCode() const { return !loadedCode_.isEmpty() && loadedCode_ == codigo(); }

    UserScopes& scopes_;
    db::DataSet& list_;
    QString loadedCode_;

private:
    QVBoxLayout* extra_ = nullptr;
    bool leaving_ = false;
};

}  // namespace kv::users
