#pragma once

#include <QDialog>
#include <QFrame>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kv::ui {

// The profile bar of a report-parameter form: the user's profiles for the
// form, a button to add one and a status text.
class TFrame1 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame1(QWidget* parent = nullptr);
    QComboBox* cbPerfis = nullptr;
    QPushButton* btnPerfil = nullptr;
    QLabel* lblStatus = nullptr;
    // Shows the text (hidden when empty).
    void Status(const QString& texto);
};

// The base of report-parameter forms: every edit, radio group (a QButtonGroup
// child's checked id) and check box whose tag is 1 keeps its value per user,
// form and profile; loaded when the form is shown or another profile is
// chosen, written when it closes.
class TFormBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormBase(QWidget* parent = nullptr);

    TFrame1* Frame1 = nullptr;
    // Asks the new profile's name ("Nome:" in "Novo Perfil"); empty when cancelled.
    std::function<QString()> perguntarNome;

    // The current profile: the bar's choice, or "DEFAULT" when the bar is hidden.
    QString perfilAtual() const;
    void carregarValores();
    void gravarValores();
    void btnPerfilClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    int usuario() const;
    bool loaded_ = false;
};

}  // namespace kv::ui
