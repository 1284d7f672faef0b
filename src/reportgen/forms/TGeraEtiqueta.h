#pragma once

#include "reportgen/EtiquetaTexto.h"

#include <QLabel>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kv::reportgen {

class TGeraEtiqueta;

// A field on the drawing area: one cell high, its width in cells.
class CampoNaGrade : public QLabel {
public:
    CampoNaGrade(TGeraEtiqueta& form, QWidget* area, const CampoEtiquetaTexto& c);
    int codigo = 1;
    int alinhamento = 1;
    void mostrar();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TGeraEtiqueta& form_;
    QPoint inicio_;
    QRect geometriaInicial_;
    bool redimensionando_ = false;
    bool arrastando_ = false;
};

// The drawing area: a grid of 10 by 16 pixel character cells from (2, 2),
// the first label's cells, and the cells of the page's other labels.
class AreaDaEtiqueta : public QWidget {
public:
    AreaDaEtiqueta(TGeraEtiqueta& form, QWidget* pai);
    static constexpr int kCelulaL = 10;
    static constexpr int kCelulaA = 16;
    static constexpr int kOrigem = 2;
    // Colours of a cell of the first label, of another label and of the
    // grid outside them.
    static const QColor kPrimeira;
    static const QColor kOutras;
    static const QColor kGrade;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TGeraEtiqueta& form_;
};

// "Geração de Etiqueta": the text label models (ETIQUETA_MESTRE) with their
// fields (ETIQUETA_DETALHE) drawn on a grid of character cells.
class TGeraEtiqueta : public QWidget {
    Q_OBJECT
public:
    enum class Modo { Origem, Novo, Mover };

    explicit TGeraEtiqueta(QWidget* parent = nullptr);

    void NovoModelo();
    void ExcluirModelo();
    void Ativar();
    bool Salvar();
    void Cancelar();
    // A click at `p` (area pixels) in "Novo campo" mode: a field 10 cells
    // wide snapped there, kept inside the first label; false outside it.
    bool criarCampoEm(const QPoint& p);
    // A field dragged to `p` (its top-left, area pixels): snapped down to
    // the grid and kept inside the first label.
    void moverCampo(CampoNaGrade* c, const QPoint& p);
    // A field's right edge dragged to `largura` pixels: whole cells, at
    // least one, inside the label.
    void redimensionarCampo(CampoNaGrade* c, int largura);
    void selecionar(CampoNaGrade* c);
    // The pop-up menu's items on the selected field.
    void escolherCodigo(int codigo);
    void alinhar(int alinhamento);
    void excluirCampo();
    void setModo(Modo m);

    bool ativo() const { return ativo_; }
    Modo modo() const { return modo_; }
    QList<CampoNaGrade*> campos() const { return campos_; }
    CampoNaGrade* selecionado() const { return selecionado_; }
    // The model as the inputs and the drawing area give it.
    ModeloEtiquetaTexto modeloDaTela() const;
    // The first label's cells: columns and rows.
    QRect primeiraEtiqueta() const;
    // Whether a cell belongs to another label of the page.
    bool celulaDeOutraEtiqueta(int coluna, int linha) const;

    QComboBox* cbModelo = nullptr;
    QPushButton* btnNovoModelo = nullptr;
    QPushButton* btnExcluirModelo = nullptr;
    QPushButton* btnAtivar = nullptr;
    QSpinBox* seSup = nullptr;
    QSpinBox* seInf = nullptr;
    QSpinBox* seEsq = nullptr;
    QSpinBox* seLin = nullptr;
    QList<QRadioButton*> rbColunas;
    QSpinBox* seVer = nullptr;
    QSpinBox* seHor = nullptr;
    QSpinBox* seAlt = nullptr;
    QSpinBox* seCom = nullptr;
    QPushButton* btnOrigem = nullptr;
    QPushButton* btnNovoCampo = nullptr;
    QPushButton* btnMoverCampo = nullptr;
    QPushButton* btnGrade = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;
    AreaDaEtiqueta* area = nullptr;

private:
    friend class CampoNaGrade;
    friend class AreaDaEtiqueta;
    void carregarNomes(const QString& escolher = {});
    void carregar(const QString& nome);
    void mostrarModelo(const ModeloEtiquetaTexto& m);
    void limparCampos();
    CampoNaGrade* novoCampo(const CampoEtiquetaTexto& c);
    void ajustarEstado();
    void menuDoCampo(CampoNaGrade* c, const QPoint& onde);

    QList<CampoNaGrade*> campos_;
    CampoNaGrade* selecionado_ = nullptr;
    ModeloEtiquetaTexto carregado_;
    bool ativo_ = false;
    bool novo_ = false;
    Modo modo_ = Modo::Origem;
    QButtonGroup* grupoColunas_ = nullptr;
};

}  // namespace kv::reportgen
