#pragma once

#include "reportgen/ModeloDeDesenho.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kv::reportgen {

class BandaNaCena;
class ItemNaCena;

// The template designer: the template's bands stacked down the page, each
// as wide as the page between its margins (the detail as wide as one of its
// columns), its items placed, moved and resized with the mouse on a grid of
// one millimetre, and a panel with the properties of what is selected and of
// the page. Fields are chosen from the list it is given; no SQL is typed.
// Its window's place and size are kept in the user's own settings.
class TfrmDesenhoDoModelo : public QDialog {
    Q_OBJECT
public:
    // Scene units per millimetre.
    static constexpr double kEscala = 4.0;
    // The grid items snap to, in millimetres.
    static constexpr double kGrade = 1.0;

    TfrmDesenhoDoModelo(const ModeloDeDesenho& modelo, const QStringList& campos, const QString& titulo,
                        QWidget* parent = nullptr);
    ~TfrmDesenhoDoModelo() override;

    const ModeloDeDesenho& modelo() const { return modelo_; }

    // Adds a band of this kind in print order and selects it; its index.
    int incluirBanda(BandaDoDesenho::Tipo tipo);
    // Adds an item of this kind at the top-left of the selected band (the
    // first detail band when none is selected, one made when there is none)
    // and selects it; its index in that band.
    int incluirItem(ItemDoDesenho::Tipo tipo);
    // Selects an item, or a band when `item` is -1.
    void selecionar(int banda, int item = -1);
    void excluirSelecionado();
    int bandaSelecionada() const { return banda_; }
    int itemSelecionado() const { return item_; }

    // What the mouse drags: an item, and the handle at its bottom-right
    // corner that resizes it.
    QGraphicsItem* itemNaCena(int banda, int item) const;
    QGraphicsItem* alcaDoItem(int banda, int item) const;

    QGraphicsScene* cena = nullptr;
    QGraphicsView* vista = nullptr;

    // Tools.
    QComboBox* cbNovaBanda = nullptr;
    QPushButton* btnIncluirBanda = nullptr;
    QList<QPushButton*> botoesDeItem;  // one per item kind, in ItemDoDesenho::Tipo order
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;

    // The selected item's properties (millimetres and points).
    QGroupBox* gbItem = nullptr;
    QLabel* lbTipo = nullptr;
    QLineEdit* edTexto = nullptr;
    QComboBox* cbCampo = nullptr;
    QLineEdit* edMascara = nullptr;
    QFontComboBox* cbFonte = nullptr;
    QDoubleSpinBox* seTamanho = nullptr;
    QCheckBox* ckNegrito = nullptr;
    QCheckBox* ckItalico = nullptr;
    QComboBox* cbAlinhamento = nullptr;
    QDoubleSpinBox* seX = nullptr;
    QDoubleSpinBox* seY = nullptr;
    QDoubleSpinBox* seLargura = nullptr;
    QDoubleSpinBox* seAltura = nullptr;
    QPushButton* btnFigura = nullptr;
    // The selected band's.
    QGroupBox* gbBanda = nullptr;
    QDoubleSpinBox* seAlturaBanda = nullptr;
    QComboBox* cbCampoDoGrupo = nullptr;
    // The page's.
    QDoubleSpinBox* seLarguraPagina = nullptr;
    QDoubleSpinBox* seAlturaPagina = nullptr;
    QDoubleSpinBox* seMargemEsquerda = nullptr;
    QDoubleSpinBox* seMargemDireita = nullptr;
    QDoubleSpinBox* seMargemSuperior = nullptr;
    QDoubleSpinBox* seMargemInferior = nullptr;
    QSpinBox* seColunas = nullptr;
    QDoubleSpinBox* seEspacoColunas = nullptr;

    // The band's name as the designer shows it ("Detalhe", "Cabeçalho de
    // grupo: CAMPO").
    static QString nomeDaBanda(const BandaDoDesenho& b);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class BandaNaCena;
    friend class ItemNaCena;

    void montarCena();
    void carregarPainel();
    void painelDoItemMudou();
    void painelDaBandaMudou();
    void painelDaPaginaMudou();
    void escolherFigura();
    void cenaSelecionou();
    // From the mouse: an item moved or resized (snapped, in millimetres).
    void itemMovido(int banda, int item, const QRectF& area);
    double larguraDaBanda(const BandaDoDesenho& b) const;
    void gravarJanela();

    ModeloDeDesenho modelo_;
    QStringList campos_;
    QList<BandaNaCena*> bandasNaCena_;
    QList<QList<ItemNaCena*>> itensNaCena_;
    int banda_ = -1;
    int item_ = -1;
    bool carregando_ = false;
};

}  // namespace kv::reportgen
