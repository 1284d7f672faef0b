#pragma once

#include "ui/FilterListKinds.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace Ui {
class TfrmListFilt;
}

namespace kv::ui {

// The frame a report form places once per filter dimension: the user types
// a code and adds its record with "+", searches with the button (or F2),
// takes every record of the kind with "++", removes the selected entries with
// "-" (or Delete) and all of them with "--". Entries read "code-description";
// the form reads the codes when it builds its report.
class TfrmListFilt : public QWidget {
    Q_OBJECT
public:
    explicit TfrmListFilt(QWidget* parent = nullptr);
    ~TfrmListFilt() override;

    TTipPes TipPes() const { return tipPes_; }
    void setTipPes(TTipPes kind);
    // The companies that limit the kinds of a company ("," between double
    // quotes); empty: the kind's default company. Set before a button runs.
    QString EmpresasFiltro;

    void setTitulo(const QString& titulo);

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* meText = nullptr;
    QToolButton* btBusca = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "+"
    QToolButton* SpeedButton2 = nullptr;  // "++"
    QToolButton* SpeedButton3 = nullptr;  // "-"
    QToolButton* SpeedButton4 = nullptr;  // "--"
    QListWidget* lbItens = nullptr;

    // The code of entry `indice`; none for an entry "-" or outside the list.
    QString PegarCodigo(int indice) const;
    // The description of entry `indice`, trimmed.
    QString PegarTextoIndice(int indice) const;
    // The description part of any entry text, trimmed.
    static QString PegarTexto(const QString& texto);
    // The selected entries' codes joined by "," between double quotes; empty when none is selected.
    QString PegarTextoSelecionados() const;
    // Of a company frame: the cost-centre (revenue and expense) company of
    // each selected company, joined the same way; with none selected, the
    // configured company's own. Empty for any other kind.
    QString PegarTextoEmpresaDepartamento() const;
    QString PegarTextoEmpresaRecDesp() const;

    // Every entry's code, in the list's order, and the selected entries' codes.
    QStringList codigos() const;
    QStringList codigosSelecionados() const;

    // The search button's search; returns the code for the edit (empty when
    // cancelled). By default the kind's search preset; replaceable by tests.
    std::function<QString()> pesquisa;

public slots:
    void btBuscaClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString pesquisaPadrao() const;
    FilterContext contexto() const;
    QList<QStringList> executar(const FilterStatement& statement) const;
    void adicionar(const QList<QStringList>& rows);

    std::unique_ptr<Ui::TfrmListFilt> ui_;
    TTipPes tipPes_ = TTipPes::Atividade;
};

}  // namespace kv::ui
