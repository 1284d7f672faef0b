#pragma once

#include "nfe/ArquivosRedf.h"
#include "nfe/NfeServices.h"

#include <QDialog>

class QLineEdit;

namespace kv::nfe {

// "Gerar REDF NF-e Estadual": picks the range of issue dates and the folder
// and writes the three REDF files in one run, each with its own message, the
// log window offered when a file's selection was empty.
class TfrmGerarNFeEst : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TipoNota MEMBER TipoNota)
public:
    using Request = GerarRedfRequest;
    using Result = GerarRedfResult;

    explicit TfrmGerarNFeEst(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {arquivosGerados_}; }

    int NotaAtual = 0;
    QString TipoNota;  // the opener's invoice kind on screen

    // The files of the last run, in order (fewer when one stopped the run).
    const QVector<ArquivoRedf>& ultimosArquivos() const { return arquivos_; }
    const QStringList& ultimoLog() const { return log_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void btnGerarRPSClick();

    QLineEdit* MaDataI = nullptr;
    QLineEdit* maDataF = nullptr;
    QLineEdit* edtPasta = nullptr;
    QVector<ArquivoRedf> arquivos_;
    QStringList log_;
    QStringList arquivosGerados_;
};

}  // namespace kv::nfe
