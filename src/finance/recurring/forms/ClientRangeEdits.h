#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kv::finance::recurring {

// "Cliente Inicial" and "Cliente Final" of the readjustment windows: reduced
// codes of five digits, each with its search button and the client's name.
// Leaving a field zero-pads a number; text that is no number becomes 00001
// (initial) or 99999 (final); a code no client has is refused with "Cliente
// inválido", except those two ends. A client found in the initial field is
// copied to the final one.
class ClientRangeEdits : public QObject {
    Q_OBJECT
public:
    // Builds the fields into `grade` from row `linha`, under `pai`.
    ClientRangeEdits(QWidget* pai, QGridLayout* grade, int linha);

    // The client search (the search dialog by default): the reduced code, empty when cancelled.
    std::function<QString()> pesquisa;
    // Whether the focus is leaving towards the form's exit (no refusal then).
    std::function<bool()> saindo;

    // Checks a field as leaving it does; false when refused (box shown).
    bool verificar(QLineEdit* edit);
    // The range as the run takes it: blanks are 00001 and 99999.
    QString inicial() const;
    QString final() const;

    QLineEdit* EdClienteInicial = nullptr;
    QLineEdit* EdClienteFinal = nullptr;
    QLabel* LbClienteInicial = nullptr;
    QLabel* LbClienteFinal = nullptr;
    QToolButton* SbClienteInicial = nullptr;
    QToolButton* SbClienteFinal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buscar(QLineEdit* edit);
};

}  // namespace kv::finance::recurring
