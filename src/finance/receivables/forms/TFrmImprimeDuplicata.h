/*
 * Declares one print dialog and two thin subclasses that differ in the mode flag they hand to its
 * protected constructor. The filter fields are read together through filtro(), and the
 * DuplicataFilter it returns is the type both private print methods take, one for drawn pages and
 * one for the text printer.
 */
#pragma once

#include "finance/receivables/DuplicataPrint.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kv::ui {
class ReportPrinterBox;
class ReportDocument;
}

namespace kv::finance::receivables {


// The duplicata and fatura print dialog: narrows the titles and prints them
// drawn ("Gráfico", the root's DuplicataLayout) or on the pre-printed form
// of the text printer ("Matricial"). The mode comes from the class opened.
class TFrmImprimeDuplicata : public QDialog {
    Q_OBJECT
public:
    // Opening the base class directly gives mode false, the same flag TFmImprimeFatura passes.
    explicit TFrmImprimeDuplicata(QWidget* parent = nullptr) : TFrmImprimeDuplicata(false, parent) {}

    bool ModoDuplicata = false;
    int CodigoLayout = 0;
    QString RegistroConta = QStringLiteral("0");
    int CodigoCliente = 0;

    QLineEdit *maEmpCab, *MaEdEmpresa, *maCliente, *MaskEdit1, *MaskEdit2, *MaskEdit_Dupli_ini,
        *MaskEdit_dupli_fim, *maReferencia, *maCT_Codigo;
    QToolButton *spEmpCab, *SpBtEmpresa, *spCliente, *SpConta;
    QLabel *stEmpCab, *StCecodEmp, *stCliente, *StConta, *lbDupliIni, *lbDupliFim, *lbReferencia;
    QCheckBox* cbContrato;
    QRadioButton *rbGrafico, *rbMatricial;
    ui::ReportPrinterBox* impressora;

    // The filters as typed.
    DuplicataFilter filtro() const;

public slots:
    // The field comes as a parameter, so one pair of methods can serve more than one company edit.
    bool MostrarEmpresa(QLineEdit* edit);
    void EmpresaExit(QLineEdit* edit);
    void maClienteExit();
    void spClienteClick();
    void DupliIniExit();
    void DupliFimExit();
    void maCT_CodigoExit();
    void SpContaClick();
    void BitBtnImprimirClick();

protected:
    // Protected, so that outside code picks the mode by choosing a class and not by passing a
    // flag.
    TFrmImprimeDuplicata(bool modoDuplicata, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void imprimirMatricial(const DuplicataFilter& f);
    void imprimirGrafico(const DuplicataFilter& f);
    QString aviso_;
};

class TFmImprimeDuplicata : public TFrmImprimeDuplicata {
    Q_OBJECT
public:
    explicit TFmImprimeDuplicata(QWidget* parent = nullptr) : TFrmImprimeDuplicata(true, parent) {}
};

class TFmImprimeFatura : public TFrmImprimeDuplicata {
    Q_OBJECT
public:
    // The title is set in the body, after the base constructor has run, so it replaces whatever
    // title the base gave.
    explicit TFmImprimeFatura(QWidget* parent = nullptr) : TFrmImprimeDuplicata(false, parent)
    {
        setWindowTitle(QString::fromUtf8("Impressão de Fatura"));
    }
};

}  // namespace kv::finance::receivables
