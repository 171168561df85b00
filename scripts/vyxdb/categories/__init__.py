"""The category tables, one module per family of quantities.

BUILDERS is the order of the category box; within a category the units keep
the order in which its function adds them.
"""

from .space import (
    length, area, volume, mass, time, speed, acceleration, force, pressure, energy,
    power, temperature, angle, frequency, data_storage, data_rate, density, volume_flow,
    mass_flow, torque, dynamic_viscosity, kinematic_viscosity, specific_energy,
    specific_heat, thermal_conductivity, heat_transfer, heat_flux, luminous_intensity,
    luminance, illuminance, charge, current, potential, resistance, conductance,
    capacitance, inductance, magnetic_flux, flux_density, field_strength, radioactivity,
    absorbed_dose, equivalent_dose, exposure, amount, typography, cooking,
)

BUILDERS = (
    length, area, volume, mass, time, speed, acceleration, force, pressure, energy,
    power, temperature, angle, frequency, data_storage, data_rate, density, volume_flow,
    mass_flow, torque, dynamic_viscosity, kinematic_viscosity, specific_energy,
    specific_heat, thermal_conductivity, heat_transfer, heat_flux, luminous_intensity,
    luminance, illuminance, charge, current, potential, resistance, conductance,
    capacitance, inductance, magnetic_flux, flux_density, field_strength, radioactivity,
    absorbed_dose, equivalent_dose, exposure, amount, typography, cooking,
)
