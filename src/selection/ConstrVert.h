#pragma once
// "Dados Construtivos para Bombas Verticais": the construction options of a vertical pump line
// (pump type, drive, impeller, bearings and their lubrication, shafts, discharge head, shaft
// sealing, auxiliary connections and direction of rotation).
#include "proposals/GravaLinha.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace vortiga::selecao {

class TfConstrVert : public QDialog {
    Q_OBJECT
public:
    // Grava: shown for the line named by the session (Num_Proposta_Atual, Versao_Proposta_Atual,
    // Linha_Proposta_Atual), it loads that line's VERTICAIS row and "&Avançar" writes the choices
    // into it. Escolhe: shown by the line save before it writes the line; it starts from the
    // choices given with defineEscolhas() and "&Avançar" only hands them back (escolhas()), for the
    // save to write them with the line.
    enum class Modo { Grava, Escolhe };

    explicit TfConstrVert(Modo modo = Modo::Grava, QWidget* pai = nullptr);

    Modo modo() const { return modo_; }

    // The choices shown on the form.
    void defineEscolhas(const propostas::ConstrucaoVertical& c);
    propostas::ConstrucaoVertical escolhas() const;

    // True once "&Avançar" has been pressed (closing with the close box saves nothing).
    bool avancou() const { return avancou_; }

    // Whether the line's VERTICAIS row existed when the form was shown (Grava mode).
    bool linhaExiste() const { return existe_; }

    // Handlers.
    void FormShow();        // each showing: translates, and in Grava mode loads the row of the line
    void btnAvancarClick(); // "&Avançar"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    void limpa();

    Modo modo_;
    bool avancou_ = false;
    bool existe_ = false;
    // The line's VERTICAIS row as the form read it (its options), for its save.
    std::optional<db::RegistroLido> lido_;

    QComboBox *cbBomba_Tipo_Ver = nullptr, *cbAcionamento_Ver = nullptr, *cbRotor_Tipo_Ver = nullptr,
              *cbRotor_Fluxo_Ver = nullptr, *cbManc_Col_Lubrif_Ver = nullptr, *cbManc_Escora_Lubrif_Ver = nullptr,
              *cbManc_Escora_Refrig_Ver = nullptr, *cbEixo_Acoplados_Ver = nullptr, *cbEixo_Tubo_Ver = nullptr,
              *cbBoca_Desc_Ver = nullptr, *cbVedacao_Ver = nullptr, *cbVedacao_Liquido_Ver = nullptr,
              *cbSentido_Rotac_Ver = nullptr;
    QGroupBox* gbConexoes = nullptr;
    QCheckBox *cbxMano = nullptr, *cbxDreno = nullptr, *cbxAgua = nullptr, *cbxLubr = nullptr;
    QPushButton* btnAvancar = nullptr;

    // The option lists in the order of the shared lists, and the stored text of each as loaded
    // (written back unchanged while no item is chosen).
    std::array<QComboBox*, 12> combos_{};
    std::array<QString, 12> guardados_{};
};

} // namespace vortiga::selecao
