"""The category tables, one module per family of quantities.

BUILDERS is the order of the category box.  Within a category the units keep
the order in which its function adds them, and the common unit stands before
its rarer namesakes, since name completion offers the lowest index first.
A variant of a unit whose plain name exists puts its qualifier first
("us survey foot", not "foot (...)"), so that typing the plain name in full is
not completed into the variant.
"""

from . import (
    data, electromagnetism, everyday, heat, light_radiation, matter, mechanics, motion,
    space,
)

BUILDERS = (
    space.length, space.area, space.volume, mechanics.mass, motion.time, motion.speed,
    motion.acceleration, mechanics.force, mechanics.pressure, mechanics.energy,
    mechanics.power, heat.temperature, space.angle, motion.frequency, data.data_storage,
    data.data_rate, matter.density, matter.volume_flow, matter.mass_flow,
    mechanics.torque, matter.dynamic_viscosity, matter.kinematic_viscosity,
    heat.specific_energy, heat.specific_heat, heat.thermal_conductivity,
    heat.heat_transfer, heat.heat_flux, light_radiation.luminous_intensity,
    light_radiation.luminance, light_radiation.illuminance, electromagnetism.charge,
    electromagnetism.current, electromagnetism.potential, electromagnetism.resistance,
    electromagnetism.conductance, electromagnetism.capacitance,
    electromagnetism.inductance, electromagnetism.magnetic_flux,
    electromagnetism.flux_density, electromagnetism.field_strength,
    light_radiation.radioactivity, light_radiation.absorbed_dose,
    light_radiation.equivalent_dose, light_radiation.exposure, matter.amount,
    everyday.typography, everyday.cooking,
)
