/*
 * Declares one frame class for each kind of filter value (text, number, date, time) behind a
 * common base, plus a separate frame for the count of skipped labels. A window can hold the filter
 * frames as FrameDeFiltro pointers, set the table and field on each, and collect the results
 * without knowing the kind.
 */
#pragma once

#include "reportgen/CondicaoDoRelatorio.h"

#include <QFrame>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace kv::reportgen {

// A run-time input of one filter field.
class FrameDeFiltro : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    // Reads the widgets at each call, so a result already taken does not follow later edits.
    virtual FiltroPreenchido preenchido() const = 0;

    // No constructor fills these two: `rotulo` is only the caption, so a frame whose creator
    // leaves them out yields a filter with empty table and field names.
    QString tabela;
    QString campo;
};

class TfrmFiltroTexto : public FrameDeFiltro {
    Q_OBJECT
public:
    TfrmFiltroTexto(const QString& rotulo, QWidget* parent = nullptr);
    FiltroPreenchido preenchido() const override;

    QLabel* lbCampo = nullptr;
    QLineEdit* edTexto = nullptr;
    QRadioButton* rbExato = nullptr;
    QRadioButton* rbAproximado = nullptr;
};

class TfrmFiltroNumero : public FrameDeFiltro {
    Q_OBJECT
public:
    TfrmFiltroNumero(const QString& rotulo, QWidget* parent = nullptr);
    FiltroPreenchido preenchido() const override;

    QLabel* lbCampo = nullptr;
    QLineEdit* edInicial = nullptr;
    // Kept as a member, unlike the "Inicial:" label, because it is shown and hidden together with
    // edFinal.
    QLabel* lbFinal = nullptr;
    QLineEdit* edFinal = nullptr;
    QRadioButton* rbExato = nullptr;
    QRadioButton* rbIntervalo = nullptr;
};

class TfrmFiltroData : public FrameDeFiltro {
    Q_OBJECT
public:
    TfrmFiltroData(const QString& rotulo, QWidget* parent = nullptr);
    FiltroPreenchido preenchido() const override;

    QLabel* lbCampo = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
};

// A range of times of day, both ends included; it opens on the whole day.
class TfrmFiltroHora : public FrameDeFiltro {
    Q_OBJECT
public:
    TfrmFiltroHora(const QString& rotulo, QWidget* parent = nullptr);
    FiltroPreenchido preenchido() const override;

    QLabel* lbCampo = nullptr;
    QTimeEdit* tmInicial = nullptr;
    QTimeEdit* tmFinal = nullptr;
};

// The number of blank labels to skip before the first one printed.
class TfrmFiltroPulosEtiqueta : public QFrame {
    Q_OBJECT
public:
    explicit TfrmFiltroPulosEtiqueta(QWidget* parent = nullptr);
    QSpinBox* sePulos = nullptr;
};

}  // namespace kv::reportgen
