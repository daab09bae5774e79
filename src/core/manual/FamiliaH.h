#pragma once
// The horizontal-pump family of the manual line editor: its screen, the load of a new or stored
// line, the reactions of its fields, its scope rows, its price lookup and its save.
#include "manual/Linha.h"

#include <QSqlRecord>

#include <optional>

namespace vortiga::manual {

class FamiliaH : public Familia {
public:
    FamiliaH();
    const Descritor& descritor() const override { return d_; }
    int itens() const override { return kItens; }
    EstadoLinha nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const override;
    EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const override;
    void reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const override;
    std::vector<LinhaPlano> plano(const EstadoLinha& e) const override;
    void pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const override;
    GravacaoManual gravacao(const QSqlDatabase& db, const EstadoLinha& e) const override;

    static constexpr int kItens = 13;

    // Detail fields each scope box switches.
    static const QStringList& detalhesMotor();
    static const QStringList& detalhesBase();
    static const QStringList& detalhesLuva();

private:
    EstadoLinha monta(const QSqlDatabase& db, const CabecalhoLinha& cab) const;
    void cargaDadosLinha(const QSqlDatabase& db, EstadoLinha& e, const std::optional<QSqlRecord>& construcao) const;

    Descritor d_;
};

// The screen of the horizontal editor (FamiliaHDescritor.cpp).
Descritor descritorH();

// Flange norm and class of the four nozzle fields from the construction row: the _ACO columns with
// "Roscada" chosen, the _CON ones with "Flangeada".
void cargaFlangeH(EstadoLinha& e, const std::optional<QSqlRecord>& construcao);
// The packing or seal fields after a choice of "Vedação do Eixo".
void vedacaoH(EstadoLinha& e);

} // namespace vortiga::manual
