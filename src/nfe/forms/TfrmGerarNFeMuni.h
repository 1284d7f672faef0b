#pragma once

#include "nfe/ArquivoRps.h"
#include "nfe/NfeServices.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kv::nfe {

// "Gerar RPS NF-e Municipal": picks the range of invoice numbers of one
// series and the folder, runs the municipality's RPS file and shows how it
// went (the log window on an error, skipped items in "Log da Geração").
class TfrmGerarNFeMuni : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int NotaInicial MEMBER NotaInicial)
    Q_PROPERTY(QString SerieNota MEMBER SerieNota)
    Q_PROPERTY(int TipoRPS MEMBER TipoRPS)
public:
    using Request = GerarRpsMunicipalRequest;
    using Result = GerarRpsMunicipalResult;

    explicit TfrmGerarNFeMuni(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {arquivoGerado_}; }

    int NotaInicial = 0;
    QString SerieNota;
    int TipoRPS = 0;

    // The outcome of the last run of "&Gerar" (empty before the first).
    const ResultadoRps& ultimoResultado() const { return resultado_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void btnGerarRPSClick();
    ParametrosRps parametros() const;

    QLineEdit* mskNFI = nullptr;
    QLineEdit* mskNFF = nullptr;
    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtPasta = nullptr;
    QLabel* lblMunicipio = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabLog = nullptr;
    QPlainTextEdit* mmLog = nullptr;
    QPushButton* btnGerarRPS = nullptr;
    MunicipioRps municipio_;
    ResultadoRps resultado_;
    QString arquivoGerado_;
};

}  // namespace kv::nfe
