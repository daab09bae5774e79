#pragma once
// The session state shared by the forms: who is logged in, the language, the proposal,
// line and pump being worked on.
#include <QString>

namespace vortiga {

struct Sessao {
    QString Usuario_Logado = QStringLiteral("Nada");
    QString Ultimo_Login = QStringLiteral("Vazio");
    QString Mostra_Login = QStringLiteral("N");
    QString Tipo_Banco = QStringLiteral("Access");
    quint8 Idioma_Sistema = 0;
    quint8 Idioma_Impressao = 0;
    QString Cod_Usuario;
    QString Cargo_Usuario;
    QString Nome_Instalacao;
    QString Pasta_Rtf;
    QString Num_Proposta_Atual;
    QString Versao_Proposta_Atual;
    QString Linha_Proposta_Atual;
    QString Qtd_Bombas_Atual;
    QString Status_Proposta_Atual;
    QString Tag_Atual;
    QString Modelo_Atual;
    QString Tamanho_Atual;
    QString Temperatura_Atual;
    QString Comb_Matl_Atual;
    QString Roscada_Flangeada_Atual;
    QString Tipo_Datasheet_Atual;
    QString Tipo_Editor_Atual;
    QString Suporte_Mancal_Atual;
    QString Cod_Liquido_Atual;
    QString Rotacao_Atual;
    QString Texto_Acessorios;
    QString Frequencia_Atual;
    QString Moeda_Proposta;
    double Total_PCQ = 0;
    double Total_Desenhos = 0;
    double Temp_Curva = 0;

    bool logado() const { return Usuario_Logado == Ultimo_Login; }
};

// The one session of this program run.
Sessao& sessao();

} // namespace vortiga
