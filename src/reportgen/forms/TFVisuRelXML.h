#pragma once

#include "reportgen/XmlReportLayout.h"

#include <QDialog>
#include <QImage>
#include <QVariantMap>

#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace kv::reportgen {

class TFConfPrn;

// "Visualizador de Relatórios": one stored XML definition over the caller's
// filter, shown a page at a time and printed (text definitions to a file or
// port chosen in TFConfPrn, the others on a printer).
class TFVisuRelXML : public QDialog {
    Q_OBJECT
public:
    explicit TFVisuRelXML(QWidget* parent = nullptr);
    ~TFVisuRelXML() override;

    // Opens definition `codigo` with a program-built filter over named
    // values; false when it has no row or does not load. Errors of loading
    // and assembly (DefinicaoXmlRecusada) reach the caller.
    bool AbrirRelatorio(int codigo, const QString& filtro, const QVariantMap& valores = {});

    TRelConf& motor() { return *relConf_; }
    TFConfPrn& configuracaoTexto() { return *confPrn_; }
    QPrinter& impressora() { return *impressora_; }
    const QImage& pagina() const { return imagem_; }

    QToolButton *BtPrimeira = nullptr, *BtAnterior = nullptr, *BtProxima = nullptr, *BtUltima = nullptr,
                *BtConfigura = nullptr, *BtImprime = nullptr, *BtSair = nullptr;
    QLabel* LbPaginas = nullptr;
    QLabel* LbRegistros = nullptr;

public slots:
    void PrimeiraClick();
    void AnteriorClick();
    void ProximaClick();
    void UltimaClick();
    void ConfiguraClick();
    void ImprimeClick();

private:
    void mostrarPagina();
    void botoesDepoisDeVoltar();
    void botoesDepoisDeAvancar();

    QImage imagem_;
    std::unique_ptr<TRelConf> relConf_;
    TFConfPrn* confPrn_ = nullptr;
    std::unique_ptr<QPrinter> impressora_;
    bool impressoraEscolhida_ = false;
    QScrollArea* rolagem_ = nullptr;
    QLabel* folha_ = nullptr;
};

}  // namespace kv::reportgen
