#pragma once

#include "reportgen/XmlDocument.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include <memory>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace kv::reportgen {

class TRelConf;
class TMontTab;

enum class Orientacao { Horizontal, Vertical };

// One measure of a definition: its value in the definition's unit and in
// pixels of the screen sheet. Setting it repaints the layout view.
class TMedidas {
public:
    TMedidas(TRelConf* dono, Orientacao orientacao) : dono_(dono), orientacao_(orientacao) {}
    virtual ~TMedidas() = default;
    virtual void SetValor(double valor);
    double Valor() const { return valor_; }
    int Pixels() const { return pixels_; }
    Orientacao orientacao() const { return orientacao_; }

protected:
    TRelConf* dono_;
    Orientacao orientacao_;
    double valor_ = 0;
    int pixels_ = 0;
};

// One axis of the label grid: the gap between labels, their number and the
// size of one cell.
class TDivisao : public TMedidas {
public:
    using TMedidas::TMedidas;
    void SetValor(double valor) override;
    void SetTotal(int total);
    int Total() const { return total_; }
    double Celula() const { return celula_; }
    int CelulaPixels() const { return celulaPixels_; }
    void Recalcular();

private:
    int total_ = 1;
    double celula_ = 0;
    int celulaPixels_ = 0;
};

// A band: its height, whether it is printed and its rectangle on the sheet.
class TBandConf : public TMedidas {
public:
    TBandConf(TRelConf* dono) : TMedidas(dono, Orientacao::Vertical) {}
    // Not printed sets the height to 0 (a height read afterwards stays).
    void SetImprime(bool imprime);
    bool Imprime() const { return imprime_; }
    QRect retangulo;

private:
    bool imprime_ = false;
};

class TBandRodape : public TBandConf {
public:
    using TBandConf::TBandConf;
    bool Final = false;
};

// The detail band, filled by the rows of one secondary.
class TBandConfTab : public TBandConf {
public:
    explicit TBandConfTab(TRelConf* dono) : TBandConf(dono), Rodape(std::make_unique<TBandRodape>(dono)) {}
    int Indice = 0;
    QString NomTab;
    std::unique_ptr<TBandRodape> Rodape;
};

// One printed element of a band.
class TComponente {
public:
    explicit TComponente(TRelConf* dono) : dono_(dono) {}
    virtual ~TComponente() = default;

    void SetTamanho(int tamanho);
    void SetNome(const QString& nome);
    void SetComp(bool comp);
    void SetEsquerda(double esquerda);
    void SetSuperior(double superior);
    int Tamanho() const { return tamanho_; }
    const QString& Nome() const { return nome_; }
    bool Comp() const { return comp_; }
    double Esquerda() const { return esquerda_; }
    double Superior() const { return superior_; }

    QString ShowLay;
    QString Local;
    QPoint posicao;  // on the layout view, in pixels

protected:
    void refazerMarcador();
    TRelConf* dono_;
    int tamanho_ = 1;
    QString nome_;
    bool comp_ = false;
    double esquerda_ = 0, superior_ = 0;
};

class TTexto : public TComponente {
public:
    using TComponente::TComponente;
    int Alinhamento = 0;  // 0 left, 1 right, 2 centred
};

class TRotulo : public TTexto {
public:
    using TTexto::TTexto;
    QString Texto;
};

class TDBRotulo : public TTexto {
public:
    using TTexto::TTexto;
    int IDTab = 0, IDCamp = 0;
    QString Formato, NomCamp, NomTab, TipTab;
};

class TDBIF : public TDBRotulo {
public:
    using TDBRotulo::TDBRotulo;
    QString Sinal, ValComp, ValRetTrue, ValRetFalse;
};

// The engine of an XML report definition: its page set-up, bands, label
// grid and components, the sheet that shows them, and (once its data are
// open) the pages drawn on the sheet or a printer, or written as text.
class TRelConf {
public:
    // The sheet is drawn on `imagem`; `tamanhoPainel` receives the size the
    // panel framing it takes.
    explicit TRelConf(QImage* imagem);
    ~TRelConf();
    TRelConf(const TRelConf&) = delete;
    TRelConf& operator=(const TRelConf&) = delete;

    // Loads the layout of a `Tabulador` document: false unless it is a
    // "Layout" with `Componentes`. A missing or unreadable attribute, or a
    // grid the pages cannot be divided by, throws DefinicaoXmlRecusada
    // naming the element and attribute.
    bool CarregarConfiguracao(const ElementoXml& documento);

    // Measures: the definition's unit to pixels on `canvas`, and back (on
    // the screen sheet). Every rounding goes up.
    int ConverterParaPixels(int unidade, const QPaintDevice& canvas, bool horizontal, double valor) const;
    int ConverterParaPixels(double valor, bool horizontal) const;
    double PixelsParaUnidade(int pixels, bool horizontal) const;

    static QString Alinhar(const QString& texto, int alinhamento, int largura);
    QString FormatarCampo(const TDBRotulo& componente) const;
    QString ValorCondicional(const TDBIF& componente) const;
    // The text a component prints on the current rows.
    QString TextoDoComponente(const TComponente& componente) const;

    // Draws the sheet: its frame, margins, bands, label grid and every
    // component's placeholder.
    void Redesenhar();
    void LimparFolha(bool comMarcas);
    QSize tamanhoPainel() const { return tamanhoPainel_; }

    // Output (see XmlReportPages.cpp).
    // Opens the data of `documento` with the program-built filter and its
    // named values, and counts the pages.
    void AbrirTabelas(const ElementoXml& documento, const QString& filtro,
                      const QVariantMap& parametros = {});
    void DesenharPagina();
    void PrimeiraPagina();
    void PaginaAnterior();
    void ProximaPagina();
    void UltimaPagina();
    int TotalRegistros() const;
    int PaginaAtual() const { return paginaAtual_; }
    int TotalPaginas() const { return totalPaginas_; }
    bool TabelasMontadas() const { return montadas_; }
    // Text output to a file, a port ("LPT1") or a queue ("cups:QUEUE").
    void ImprimirTodas(const QString& destino);
    void ImprimirPaginaAtual(const QString& destino);
    // Printer output, painted on `impressora` (a printer, or a PDF writer).
    // `comecar` begins the painter once the page is set up and says whether
    // the print may go on (it tells the user why not); without it the
    // painter just begins. False when nothing was printed.
    using Comecar = std::function<bool(QPainter&, QPagedPaintDevice&)>;
    bool ImprimirTodas(QPagedPaintDevice& impressora, const Comecar& comecar = {});
    bool ImprimirPaginaAtual(QPagedPaintDevice& impressora, const Comecar& comecar = {});
    // The lines of one text page (text output), as written before the line
    // ends: for tests and the writer.
    QStringList LinhasDaPagina(int pagina);

    // Configuracao.
    QString NomRel;
    int TipImp = 0;
    int UnPadrao = 0;
    bool Comp = false;
    int Papel = 0;
    int TotCompMaster = 0, TotSec = 0;
    QString Banco, Servidor, LocRel;
    bool Etiqueta = true;

    TMedidas Largura{this, Orientacao::Horizontal}, Altura{this, Orientacao::Vertical};
    TMedidas Esquerda{this, Orientacao::Horizontal}, Direita{this, Orientacao::Horizontal};
    TMedidas Superior{this, Orientacao::Vertical}, Inferior{this, Orientacao::Vertical};
    TBandConf Cabecalho{this}, Rodape{this};
    TBandConfTab Detalhe{this};
    TDivisao Colunas{this, Orientacao::Horizontal}, Linhas{this, Orientacao::Vertical};

    // In document order, by Nome.
    std::vector<std::unique_ptr<TComponente>> componentes;
    const TComponente* componente(const QString& nome) const;

    // The layout view repaints on every change once loaded.
    bool redesenharAoMudar() const { return redesenhar_; }
    void medidaMudou();

    // Where a component's text starts on a canvas, with column and row
    // offsets in the definition's unit.
    QPoint posicaoNaTela(const TComponente& c, double a, double b, const QPaintDevice& canvas) const;
    static QFont fonteDoRelatorio(bool comprimida);
    // The character cell of 12-point Courier New on a canvas.
    static QSize celulaDeCaractere(const QPaintDevice& canvas);
    // Every rounding of the engine goes up.
    static int acima(double valor);

private:
    int detalhesPorPagina() const;
    int paginasDaLinha(int linha);
    void contarPaginas();
    void mostrar(int pagina);
    void desenharBanda(QPainter& p, const QPaintDevice& canvas, const QString& banda, double a, double b,
                       int detalhe);
    void desenharEm(QPainter& p, const QPaintDevice& canvas, int pagina);
    bool imprimirPaginas(QPagedPaintDevice& impressora, const Comecar& comecar, int primeira, int ultima);
    void escreverBanda(QStringList& linhas, const QString& banda, double a, double b, int detalhe);
    bool rodapeDetalheCabe(int livre, int& deslocamento) const;

    QImage* imagem_;
    QSize tamanhoPainel_;
    bool redesenhar_ = false;
    bool imprimindo_ = false;
    bool montadas_ = false;
    int detalheAtual_ = -1;  // the detail row being drawn, -1 outside the detail
    int paginaAtual_ = 1, totalPaginas_ = 0;
    // The page table: a report page is (main row, page within the row); a
    // label page starts at main row pagina x N.
    struct Pagina {
        int linha = 0, parte = 0;
    };
    std::vector<Pagina> paginas_;
    std::unique_ptr<TMontTab> dados_;
};

}  // namespace kv::reportgen
