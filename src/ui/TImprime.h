#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Decimal.h"
#include "platform/TextPrintStream.h"
#include "ui/ReportDocument.h"

namespace kv::ui {

enum class TTipoImpressao { tiTexto, tiGrafico };
enum class TFormaImpressao { fiComprimido, fiNormal };
enum class TSaidaImpressao { siImpressora, siTela };

// A job that cannot start or go on ("Impressora não preparada", a page
// layout that cannot hold its header). The text is the user's message.
class ImpressaoError : public std::runtime_error {
public:
    explicit ImpressaoError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

struct TConfigLinha {
    int Linha = 0;
    int Coluna = 0;
    int Tamanho = 0;
};

// Cheque settings of a job, filled by the cheque printing of the report
// generator.
struct TCheque {
    bool Cheque = false;
    bool PegadoBanco = false;
    Decimal Valor;
    QString Favorecido;
    QDateTime Data = QDateTime::currentDateTime();
    int LayOut = 0;
    TConfigLinha PosValor, PosExtenso1, PosExtenso2, PosFavorecido, PosData;
    QString VersoCheque1, VersoCheque2, VersoCheque3, VersoCheque4, VersoCheque5, VersoCheque6;
    bool PulaLinhas = false;
};

// The line report engine: a report fills it line by line; it numbers pages,
// starts each page with the framed header and sends every line to the text
// printer (raw bytes to a port, a path, a queue or a preview file) or draws it
// in a fixed-pitch font on the printer or the screen preview.
class TImprime {
public:
    TImprime() = default;
    // A text job dropped before FinalizarImpressao keeps the lines it printed.
    ~TImprime();
    TImprime(const TImprime&) = delete;
    TImprime& operator=(const TImprime&) = delete;

    static constexpr int SemLimiteDeLinhas = 1999999999;

    TTipoImpressao TipoImpressao = TTipoImpressao::tiTexto;
    TFormaImpressao FormaImpressao = TFormaImpressao::fiComprimido;
    TSaidaImpressao SaidaImpressao = TSaidaImpressao::siImpressora;
    QString Descricao;
    int Linhas = 0;
    int Pagina = 0;
    QString Empresa;
    QString Cnpj;
    QDateTime Emissao;
    QString Selecao;
    QString Ordem;
    QString Sistema;
    QString Usuario;
    int Colunas = 0;
    QString LinhaCabecalho1, LinhaCabecalho2, LinhaCabecalho3;
    QString CodEmpresa;
    QString Logotipo;
    bool ImprimeCabecalho = false;
    bool CustomNewPage = false;
    bool Laser = false;
    TCheque Cheque;
    int TamanhoFonte = 0;
    bool Landscape = false;

    // Where finished jobs go: the windowing layer installs the text preview
    // (a print file and its line count), the graphic preview and the graphic
    // printer. Without a hook the job is written and nothing is shown.
    using TextPreview = std::function<void(const QString& arquivo, int totalLinhas)>;
    using GraphicOutput = std::function<void(const ReportDocument& documento)>;
    static void setTextPreview(TextPreview hook);
    static void setGraphicPreview(GraphicOutput hook);
    static void setGraphicPrinter(GraphicOutput hook);

    void IniciarImpressao();
    void ImprimirLinha(const QString& Texto = QString());
    void FinalizarImpressao();
    void EjetarPagina();
    void ZerarLinhas() { linha_ = 0; }

    // The state of the job, for the callers that print pre-paginated text.
    int linhaAtual() const { return linha_; }
    int paginaAtual() const { return pagina_; }
    int totalLinhas() const { return total_; }
    const QString& destino() const { return destino_; }
    // The drawn pages of a graphic job.
    const ReportDocument& documento() const { return documento_; }

    // Number of lines the text header takes (9 to 11).
    int linhasCabecalhoTexto() const;

private:
    void NovaPagina();
    void cabecalhoTexto();
    void cabecalhoGrafico();
    void desenharLinha(const QString& texto);
    double y() const;
    double w(int caracteres) const;
    QString textoDocumento() const;

    TextPrintStream arquivo_;
    QString destino_;
    int total_ = 0;
    int linha_ = 0;
    int pagina_ = 0;
    bool aberto_ = false;
    ReportDocument documento_;
    double margem_ = 0;
    double passo_ = 0;
    int alturaLinha_ = 0;
    int linhasBranco_ = 0;
    bool negrito_ = false;
};

}  // namespace kv::ui
